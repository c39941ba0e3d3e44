/*
 * Decides how French, Italian and Spanish articles change before the next word.
 * ItalianSpanishArticle ties the parts together: it picks the language and asks the sound tests,
 * which look at the first letters, at the syllables or, for a French h, at word sets read from
 * embedded tables. Those sets load on first use and stay in memory. Table rows and looked-up words
 * both go through foldCase, and they match only as long as the two are folded alike.
 */
#include "dictionary/rules/article_rules.h"

#include "foundation/io/data_table.h"
#include "foundation/language/language_table.h"
#include "foundation/text/letter_classes.h"
#include "foundation/text/text_primitives.h"

#include <QSet>

namespace wf {

namespace {

// Lower-cased one character at a time, as the case-insensitive tag-list test compares.
QString foldCase(QStringView text) {
    // The text starts uninitialised, so the loop has to write every position.
    QString result(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        result[i] = LowerChar(text[i]);
    return result;
}

QSet<QString> readWordSet(const QString& path) {
    QSet<QString> words;
    for (const QStringList& row : ReadDataTable(path)) {
        if (!row.isEmpty()) words.insert(foldCase(row[0]));
    }
    return words;
}

const QSet<QString>& aspiratedHBaseForms() {
    static const QSet<QString> words =
        readWordSet(QStringLiteral(":/dictionary/rules/french_aspirated_h_base.tsv"));
    return words;
}

const QSet<QString>& aspiratedHAllForms() {
    static const QSet<QString> words =
        readWordSet(QStringLiteral(":/dictionary/rules/french_aspirated_h_forms.tsv"));
    return words;
}

bool startsWithH(QStringView word) {
    return !word.isEmpty() && (word[0] == u'h' || word[0] == u'H');
}

constexpr QStringView FrenchInitialVowels = u"AEIOUYaeiouyàâäèéêëîïôöùûüÿÀÂÄÈÉÊËÎÏÔÖÙÛÜŸœŒ";
constexpr QStringView ItalianVowels = u"aeiouyàèéìòóùAEIOUYÀÈÉÌÒÓÙ";
constexpr QStringView SpanishVowels = u"aeiouyáéíóúüAEIOUYÁÉÍÓÚÜ";
// Lower case is enough here, since SpanishStressedInitialA compares lowered text.
constexpr QStringView SpanishAccentedVowels = u"áéóúí";

} // namespace

bool StartsWithVowelSound(QStringView previousWord, QStringView word, int languageIndex) {
    if (languageIndex == LanguageFrench) return FrenchVowelOrMuteH(word);
    if (languageIndex == LanguageItalian) return ItalianElides(previousWord, word);
    return false;
}

bool FrenchVowelOrMuteH(QStringView word) {
    // Other first letters go to the h test. After a vowel the first word alone decides: "onze
    // heures" is cut to "onze", which is listed below, and gives false.
    if (!CharAtInSet(FrenchInitialVowels, word, 1)) return FrenchHIsMute(word);
    const qsizetype blank = word.indexOf(u' ');
    const QString first = foldCase(blank < 0 ? word : word.first(blank));
    // A "y" before a vowel is a consonant ("le yaourt", "le yacht"), but for a few words.
    if (first.size() >= 2 && (first[0] == u'y' || first[0] == u'ÿ') &&
        IsCharOfSet(first[1], FrenchInitialVowels))
        return IsWordInTagList(first, u"<yeuse><yeuses><yonne><yeu>", false, false);
    // Numerals and words read as if an aspirated h began them: "le onze", "le oui".
    return !IsWordInTagList(first, u"<onze><onzième><onzièmes><oui><ouistiti><ouistitis>", false, false);
}

bool FrenchHIsMute(QStringView word) {
    if (!startsWithH(word)) return false;
    qsizetype blank = word.indexOf(u' ');
    const QStringView firstPart = blank < 0 ? word : word.first(blank);
    // An h word missing from the table counts as mute, so a new aspirated word must be added there
    // or its article will elide.
    return !aspiratedHAllForms().contains(foldCase(firstPart));
}

bool IsFrenchAspiratedH(QStringView word, bool baseFormsOnly) {
    if (!startsWithH(word)) return false;
    const QSet<QString>& words = baseFormsOnly ? aspiratedHBaseForms() : aspiratedHAllForms();
    // The text is compared uncut, so a phrase matches only if the table holds it whole.
    return words.contains(foldCase(word));
}

bool ItalianNeedsLo(QStringView word) {
    if (StartsWithAnyOf(word, u"z,x,gn,ps", false)) return true;
    if (CharAtInSet(u"sS", word, 1) && CharAtInSet(u"bcdglmnprtv", word, 2)) return true;
    return CharAtInSet(u"iIjJyY", word, 1) && CharAtInSet(ItalianVowels, word, 2);
}

bool ItalianElides(QStringView previousWord, QStringView word) {
    // So "ci è" elides and "ci a" doesn't, though other words elide before a.
    if (previousWord.compare(u"ci", Qt::CaseInsensitive) == 0) return CharAtInSet(u"eiEIèéìòÉÉÌÒ", word, 1);
    return CharAtInSet(u"aeiouyàèéìòóùAEIOUYÀÈÉÌÒÓÙhH", word, 1);
}

bool SpanishStressedInitialA(QStringView word) {
    const QString lower = LowerText(word.toString());
    if (lower.startsWith(u"á") || lower.startsWith(u"há")) return true;
    if (!lower.startsWith(u'a') && !lower.startsWith(u"ha")) return false;
    // Count vowel groups; an accented vowel closes the group it stands in. The word gives true when no
    // vowel follows the end of its second group (two syllables stressed on the first).
    int groups = 0;
    // Traced: "agua" has the groups a and ua and gives true; "amiga" reaches a third group at its
    // last a and gives false.
    bool inGroup = false;
    for (QChar ch : lower) {
        const bool vowel = IsCharOfSet(ch, SpanishVowels);
        if (!vowel) {
            inGroup = false;
            continue;
        }
        if (!inGroup) {
            if (groups == 2) return false;
            ++groups;
            inGroup = true;
        }
        // In "había" the í closes the second group, so the a after it starts a third and the
        // result is false; taken as one group, "ía" would give true.
        if (IsCharOfSet(ch, SpanishAccentedVowels)) inGroup = false;
    }
    return true;
}

QString ItalianSpanishArticle(QStringView article, QStringView nextWord, int languageIndex) {
    switch (languageIndex) {
    case LanguageItalian:
        // This test comes before elision because a word such as "iena" passes both: "il" becomes
        // "lo", and "la" stays whole instead of turning into "l'".
        if (ItalianNeedsLo(nextWord)) {
            if (article == u"il") return QStringLiteral("lo");
            if (article == u"i") return QStringLiteral("gli");
            if (article == u"un") return QStringLiteral("uno");
        } else if (ItalianElides(article, nextWord)) {
            if (article == u"il" || article == u"la") return QStringLiteral("l'");
            if (article == u"i") return QStringLiteral("gli");
            if (article == u"una") return QStringLiteral("un'");
        }
        break;
    case LanguageFrench:
        if ((article == u"la" || article == u"le") && FrenchVowelOrMuteH(nextWord)) {
            QString result = article.toString();
            // Both articles have two letters, so replacing the second gives "l'".
            result[1] = u'\'';
            return result;
        }
        break;
    case LanguageSpanish:
        if (article == u"la" && SpanishStressedInitialA(nextWord)) return QStringLiteral("el");
        break;
    default: break;
    }
    return article.toString();
}

} // namespace wf
