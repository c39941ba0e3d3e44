/*
 * Builds the path of a dictionary data file from its kind, its languages and the current product
 * record, then checks the disk for what is really there. BuildFileName picks the folder, the name
 * prefix and the version number, stepping back to older versions when the current one is missing.
 * StoreFileName applies it to a store and can switch to a single-language kind, while
 * MainFileExists only asks whether the result for the main dictionary exists. A returned name is
 * therefore no promise that the file is there.
 */
#include "dictionary/sets/dictionaries_set.h"

#include "dictionary/stores/dictionary_entries.h"
#include "dictionary/stores/dictionary_kinds.h"
#include "foundation/language/language_table.h"
#include "foundation/product/product_record.h"
#include "foundation/text/text_scanning.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace wf {

namespace {

QString withSeparator(const QString& folder) {
    if (folder.isEmpty() || folder.endsWith(u'/') || folder.endsWith(u'\\')) return folder;
    return folder + u'/';
}

// The range is checked before the set is asked, so a negative or too large language number counts
// as not being in the set.
bool inLanguageSet(const TLanguageSet& set, int language) {
    return language >= 0 && language < static_cast<int>(set.size()) &&
           set.test(static_cast<std::size_t>(language));
}

bool fileExists(const QString& name) {
    const QFileInfo info(name);
    return info.exists() && info.isFile();
}

// The last (in name order, case ignored) of the files prefix + "*" without an extension and
// prefix + "*.txt" in the folder; empty when there is none.
QString lastMainTextFile(const QString& folder, const QString& prefix) {
    // An empty folder means the current directory here. A folder that is not empty must already
    // end in a separator, because the result is joined to it directly.
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    QStringList names;
    for (const QString& name : dir.entryList({prefix + u'*'}, QDir::Files)) {
        if (!name.contains(u'.') || name.endsWith(u".txt", Qt::CaseInsensitive)) names.append(name);
    }
    if (names.isEmpty()) return QString();
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return folder + names.last();
}

} // namespace

QString TDictionariesSet::BuildFileName(int kind, int firstLanguage, int secondLanguage,
                                        const QString& userFolder, int referenceLanguage) {
    const TDictionaryTypeInfo& info = DictionaryTypeInfo(kind);
    const TOBWAppConst& record = CurrentAppConst();

    QString folder;
    if (info.InUserFolder && !userFolder.isEmpty())
        folder = withSeparator(userFolder);
    else if (record.TestBuild && !record.TestDataFolder.isEmpty())
        folder = withSeparator(record.TestDataFolder);
    else
        folder = GetProgramDataFolder();

    QString prefix;
    if (info.HasFixedPrefix) {
        prefix = info.FixedPrefix.toString();
    } else {
        prefix = LangConsts(firstLanguage).Code3;
        if (info.WithTargetCode) prefix += LangConsts(secondLanguage).Code3;
    }
    // The reference language enters the name only when both record sets agree; otherwise the
    // prefix stays as built above.
    if (info.Code == u"so" && inLanguageSet(record.ReferenceSourceLanguages, firstLanguage) &&
        inLanguageSet(record.ReferenceTargetLanguages, referenceLanguage))
        prefix += LangConsts(referenceLanguage).Code3;

    const QString code = info.Code.toString();
    QString result = QStringLiteral("%1%2%3.%4").arg(folder, prefix).arg(record.DataVersion).arg(code);
    if (!fileExists(result)) {
        // Older versions are tried downwards: with DataVersion 3 the numbers are 2, then 1. With
        // DataVersion 1 the single try is the name without a number. When no try succeeds, the
        // name with the current version is kept.
        int n = record.DataVersion - 1;
        do {
            const QString version = n > 0 ? QString::number(n) : QString();
            const QString candidate = folder + prefix + version + u'.' + code;
            if (fileExists(candidate)) {
                result = candidate;
                break;
            }
            --n;
        } while (n > 0);
    }

    // In a test build without indexed stores a text file found by prefix replaces the versioned
    // name, even if that one exists.
    if (kind == KindMain && record.TestBuild && !record.IndexedStores) {
        const QString text = lastMainTextFile(folder, prefix);
        if (!text.isEmpty()) result = text;
    }
    return result;
}

QString TDictionariesSet::StoreFileName(TBaseDictionaryEntries& store, bool tryFallback,
                                        const QString& userFolder, const TBaseDictionaryEntries* mainStore) {
    const int reference = mainStore ? mainStore->SecondLanguage : LanguageEnglish;
    QString name =
        BuildFileName(store.Kind, store.FirstLanguage, store.SecondLanguage, userFolder, reference);
    if (tryFallback && (store.Kind == KindPhrases || store.Kind == KindSpecial) && !fileExists(name)) {
        // The single-language name is returned even if its file is missing too; FromFallback is
        // set only when the file was found.
        const int fallbackKind =
            store.Kind == KindPhrases ? KindPhrasesSingleLanguage : KindSpecialSingleLanguage;
        name = BuildFileName(fallbackKind, store.FirstLanguage, store.SecondLanguage, userFolder, reference);
        if (fileExists(name)) store.FromFallback = true;
    }
    return name;
}

bool TDictionariesSet::MainFileExists() const {
    return fileExists(BuildFileName(KindMain, SourceLanguage, TargetLanguage, QString(), LanguageEnglish));
}

} // namespace wf
