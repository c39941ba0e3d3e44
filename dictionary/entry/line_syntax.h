#pragma once
// The settings that structure the lines of one dictionary (separators, markup character sets, languages,
// kind), and what the entry parser needs to ask of the dictionary that owns a line.

#include "dictionary/grammar/grammar_codes.h"
#include "dictionary/entry/markup_characters.h"

#include <QChar>
#include <QString>
#include <QStringView>

namespace wf {

class TParseDictionary;
class TTransDictionaryEntry;

// The line settings of a dictionary. TTransDictionary holds its settings as these fields. The defaults
// here are those of a main dictionary without the markup of a pair (see SetFullMarkup); the dictionary
// object's constructor sets the characters and texts it is given and leaves the other texts empty.
struct TLineSyntax {
    int Kind = 0;           // dictionary kind: 0 main, 4 user, ...
    int SourceLanguage = 0; // language indexes
    int TargetLanguage = 0;
    int SourceNumber = 0; // internal language numbers
    int TargetNumber = 0;
    bool SourceInternalSpelling = false;
    bool TargetInternalSpelling = false;
    QChar KeySeparator = u'_';
    QChar SubentrySeparator = u'#';
    QChar ItemSeparator = u';';
    QChar PhraseSeparator = u'×';
    QChar RectionMark = u'$';
    QString KeywordMarker = u"``"_qs;
    QString HeadwordTailChars;
    QString HeadwordBracketChars;
    QString GrammarOpenChars;
    QString ContextBrackets = u"({["_qs;
    QString SkipBrackets;
    QString QualifierBrackets;
    QString MarkedEndChars;
    QString NoteMarks = u"*@"_qs;
    QString MeaningSeparators = u",;|¦#"_qs;
    QString HeadwordStripChars;
    QString CodeStripChars;
    QString WordStripChars;
    QString SubjectMarks = u"+"_qs;
    QString ArticleCutMarker;
    TParseDictionary* PhraseDictionary = nullptr; // where the phrases of a headword are looked up
    FeatureSet HiddenFeatures;                    // entries with one of these features are not visible
    bool CrossReferencesExpanded = false;         // referenced articles were put into the line

    // Source and target language indexes with their internal numbers.
    void SetLanguages(int sourceLanguage, int targetLanguage);
    // The full markup of a pair: the sets of the markup, the meaning separators ",;|¦#" and the context
    // brackets "({[" each without the characters of the word strip set (and of the skip brackets), the
    // keyword marker "``", the subject mark "+", no headword brackets. The article cut marker is left as
    // it is: only some dictionaries take the pair's marker.
    void SetFullMarkup(const TMarkupCharacters& markup);
};

// The dictionary that owns a line, as the entry parser and the entry operations see it.
class TParseDictionary {
public:
    virtual ~TParseDictionary() = default;

    virtual const TLineSyntax& LineSyntax() const = 0;
    // The key of a line or headword text: the text before the key separator, cut and stripped by the
    // headword sets.
    virtual QString NormalizeKey(const QString& text) const = 0;
    // Looks the word up; true and the entry's index when found.
    virtual bool FindWord(const QString& word, int& index) = 0;
    // The text of the entry after the key separator; empty for an index outside the dictionary.
    virtual QString GetLine(int index) = 0;
    // The parsed entry at the index (valid until the next call); null for an index outside the dictionary.
    // Only dictionaries that keep parsed entries (the main dictionary kinds) give one; others give null.
    virtual const TTransDictionaryEntry* GetEntry(int index) {
        (void)index;
        return nullptr;
    }
};

} // namespace wf
