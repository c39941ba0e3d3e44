// The plain-text export and import lists of a user dictionary. Export writes native script; import takes
// it back into the internal spelling with the inverse conversion, so an export read back by an import
// gives the same headwords and translations.

#include "dictionary/grammar/article_model.h"
#include "dictionary/lookup/main_dictionary.h"

#include "foundation/language/internal_spelling.h"

namespace wf {

// Turns dictionary entries into text lines and text lines back into entries, one headword with its
// translations to a line. Export walks the entries by index and leaves the line layout to
// BuildExportLine. Import splits each line under the given settings, then either previews it or
// adds it to the dictionary, as lastIndex decides. Only the adding path converts the spelling and
// calls AddEntryRaw.
void TTransMainDictionary::ExportEntries(const TDictionaryExportSettings& settings, QStringList& list,
                                         int lastIndex) {
    list.clear();
    const int count = Count();
    // The limit is an inclusive index: with 25 entries, 9 exports ten and 40 exports all. Zero or
    // less also means all, and an empty dictionary gives -1, so the loop never runs.
    const int last = lastIndex <= 0 ? count - 1 : std::min(lastIndex, count - 1);
    for (int i = 0; i <= last; ++i) {
        const TTransDictionaryEntry* entry = GetEntry(i);
        if (!entry) continue;
        QStringList translations;
        for (int s = 0; s < entry->Subentries.Count(); ++s) {
            const TTransDictionaryMeanings& meanings = entry->Subentries.Items(s)->Meanings;
            // Meanings of all subentries go into one flat list, so the line doesn't show which
            // subentry each came from.
            for (int m = 0; m < meanings.Count(); ++m)
                translations << TranslitToScriptFor(meanings.Items(m)->TranslationsText(), TargetLanguage);
        }
        list << BuildExportLine(TranslitToScriptFor(entry->Headword, SourceLanguage), translations, settings);
    }
}

// Returns the number of translations taken, not of lines.
int TTransMainDictionary::ImportEntries(const TDictionaryExportSettings& settings, const QStringList& list,
                                        TCustomSlownikHasloItems* records, int lastIndex) {
    // Zero imports the whole list; a negative value previews all of it, a positive one stops at
    // that index.
    const bool preview = lastIndex != 0;
    const int last = lastIndex <= 0 ? int(list.size()) - 1 : std::min(lastIndex, int(list.size()) - 1);
    int read = 0;
    for (int i = 0; i <= last; ++i) {
        QString headword;
        QStringList translations;
        if (!SplitImportLine(list.at(i), settings, headword, translations) || translations.isEmpty())
            continue;
        if (preview) {
            // The preview shows the lines as they were read.
            if (!records) {
                // Without records the preview only counts.
                read += int(translations.size());
                continue;
            }
            TCustomSlownikHasloItem* item = records->Items(records->Add());
            if (!item) continue;
            TCustomSlownikHaslo& record = item->Record;
            record.Text = headword;
            // One subrecord with empty text holds all the line's translations, each as its own
            // meaning.
            TCustomSlownikPodrekord* subrecord =
                record.Subrecords.Items(record.Subrecords.AddText(QString()));
            if (!subrecord) continue;
            for (const QString& translation : translations) {
                TCustomSlownikZnaczenie* meaning = subrecord->Meanings.Items(subrecord->Meanings.Add());
                if (!meaning) continue;
                meaning->Text = translation;
                ++read;
            }
        } else {
            headword = ScriptToTranslitFor(headword, SourceLanguage);
            for (const QString& translation : translations) {
                // A negative result leaves the translation uncounted, and the loop goes on.
                if (AddEntryRaw(headword, ScriptToTranslitFor(translation, TargetLanguage), QString(),
                                QString(), false, QString(), false, false, FeatureSet(), CategoryNone) >= 0)
                    ++read;
            }
        }
    }
    return read;
}

} // namespace wf
