#pragma once
// A dictionary for entry tests: line settings of a pair and a few lines held in memory.

#include "dictionary/entry/dictionary_entry.h"
#include "dictionary/entry/line_syntax.h"
#include "dictionary/entry/markup_characters.h"
#include "tests/qstring_printer.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

namespace wf::testing {

// The subentry codes of an entry, in order.
inline QStringList codesOf(const TTransDictionaryEntry& entry) {
    QStringList codes;
    for (int i = 0; i < entry.Subentries.Count(); ++i)
        codes.append(entry.Subentries.Items(i)->Code);
    return codes;
}

// The translation text of each meaning of a subentry (none for a null subentry).
inline QStringList meaningsOf(const TTransDictionarySubentry* subentry) {
    QStringList texts;
    for (int i = 0; subentry && i < subentry->Meanings.Count(); ++i)
        texts.append(subentry->Meanings.Items(i)->TranslationsText());
    return texts;
}

class FakeParseDictionary : public TParseDictionary {
public:
    // A main dictionary (kind 0) of the pair with the pair's full markup.
    FakeParseDictionary(int source, int target, quint8 kind = 0) {
        Syntax.Kind = kind;
        Syntax.SetLanguages(source, target);
        const TMarkupCharacters markup = GetMarkupCharacters(source, target);
        Syntax.SetFullMarkup(markup);
        Syntax.ArticleCutMarker = markup.ArticleCutMarker;
    }

    const TLineSyntax& LineSyntax() const override { return Syntax; }

    QString NormalizeKey(const QString& text) const override {
        const qsizetype separator = text.indexOf(Syntax.KeySeparator);
        return separator < 0 ? QString() : text.left(separator).trimmed();
    }

    bool FindWord(const QString& word, int& index) override {
        ++FindCalls;
        SearchedWords.append(word);
        const int found = indexOfHeadword(word);
        if (found < 0) return false;
        index = found;
        return true;
    }

    QString GetLine(int index) override {
        if (index < 0 || index >= Lines.size()) return {};
        const QString& line = Lines.at(index);
        return line.mid(line.indexOf(Syntax.KeySeparator) + 1);
    }

    const TTransDictionaryEntry* GetEntry(int index) override {
        if (index < 0 || index >= Lines.size()) return nullptr;
        Entry = std::make_unique<TTransDictionaryEntry>(Syntax.Kind);
        Entry->ParseLine(Lines.at(index), false, *this);
        Entry->Index = index;
        return Entry.get();
    }

    TLineSyntax Syntax;
    QStringList Lines; // whole lines, "headword_article"
    int FindCalls = 0;
    QStringList SearchedWords;

private:
    int indexOfHeadword(const QString& word) const {
        for (int i = 0; i < Lines.size(); ++i)
            if (NormalizeKey(Lines.at(i)) == word) return i;
        return -1;
    }

    std::unique_ptr<TTransDictionaryEntry> Entry;
};

} // namespace wf::testing
