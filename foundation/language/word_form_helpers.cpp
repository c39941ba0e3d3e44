/*
 * Builds word-form notes and spellings and counts syllables from the letters alone, without
 * looking any word up. The German note cuts an inflected form at the length of its headword and
 * runs the umlaut routine on the headword to see whether the two differ only by a vowel change and
 * an ending. The syllable count takes the vowel letters of the language and then counts by one of
 * three rules. Nothing is kept between calls, so they may come in any order.
 */
#include "foundation/language/word_form_helpers.h"

#include "foundation/language/language_table.h"

namespace wf {

QString UmlautLastVowel(const QString& stem) {
    QString result = stem;
    qsizetype k = result.size() - 1;
    while (k >= 0 && !QStringLiteral("aouAOU").contains(result.at(k)))
        --k;
    // Without any a, o or u, as in an empty stem, k has run down to -1 and the stem comes back
    // unchanged.
    if (k < 0) return result;
    const QChar found = result.at(k);
    const QChar before = k > 0 ? result.at(k - 1) : QChar();
    // The scan from the end meets the u of "au" first, so the letter before it decides which of
    // the two takes the umlaut.
    if (found == u'u' || found == u'U') {
        if (before == u'a')
            result[k - 1] = u'ä'; // au -> äu
        else if (before == u'A')
            result[k - 1] = u'Ä';
        else
            result[k] = found == u'u' ? u'ü' : u'Ü';
    } else if (found == u'a' || found == u'A') {
        if (before == u'a' || before == u'A') { // aa -> ä
            result[k - 1] = before == u'a' ? u'ä' : u'Ä';
            result.remove(k, 1);
        } else {
            result[k] = found == u'a' ? u'ä' : u'Ä';
        }
    } else {
        result[k] = found == u'o' ? u'ö' : u'Ö';
    }
    return result;
}

QString GermanEndingNote(const QString& headword, const QString& form, const QString& secondForm) {
    if (form.isEmpty()) return {};
    const qsizetype n = headword.size();
    // The cut assumes the umlaut keeps the length. Saal with Säle cuts to "Säle", which is not
    // "Säl", so the full form is returned.
    QString stem = form.left(n);
    QString ending = form.mid(n);
    if (!secondForm.isEmpty()) {
        const QString ending2 = secondForm.mid(n);
        // Tag with Tags and Tages gives the endings "s" and "es", hence "(e)s"; the two forms may
        // come in either order.
        if (u'e' + ending == ending2)
            ending = QStringLiteral("(e)") + ending;
        else if (u'e' + ending2 == ending)
            ending = QStringLiteral("(e)") + ending2;
    }
    if (stem == headword) return u'-' + ending;
    if (UmlautLastVowel(headword) == stem) return QStringLiteral("-:") + ending;
    // A headword in ß whose form is written with ss: Fluß, Flusses -> "-sses".
    if (!headword.endsWith(u'ß', Qt::CaseInsensitive) || !stem.endsWith(u's')) return form;
    // Fluß with Flüsse was cut into "Flüs" and "se". Both sides now get "ss": "Flüss" equals the
    // umlauted "Fluss", and the ending becomes "sse", giving "-:sse".
    const QString ssHeadword = headword.left(n - 1) + QStringLiteral("ss");
    stem += u's';
    ending = u's' + ending;
    if (ssHeadword == stem) return u'-' + ending;
    if (UmlautLastVowel(ssHeadword) == stem) return QStringLiteral("-:") + ending;
    return form;
}

QString AddSpanishOpeningMark(const QString& sentence, QChar finalMark, int languageIndex) {
    if (languageIndex != 5) return sentence;
    // An empty sentence gets the opening mark too and becomes that mark alone.
    if (finalMark == u'!' && !sentence.startsWith(u'¡')) return u'¡' + sentence;
    if (finalMark == u'?' && !sentence.startsWith(u'¿')) return u'¿' + sentence;
    return sentence;
}

namespace {

QString syllableVowels(int languageIndex) {
    switch (languageIndex) {
    case 0: return QStringLiteral("aąeęioóuyAĄEĘIOÓUY");
    case 1: return QStringLiteral("aeiouyéAEIOUYÉ");
    case 2:
    case 7: return QStringLiteral("aäeoöuüiyAÄEOÖUÜIY");
    case 3: return QStringLiteral("AEIOUYaeiouyàâäèéêëîïôöùûüÿÀÂÄÈÉÊËÎÏÔÖÙÛÜŸœŒ");
    case 4: return QStringLiteral("aeiouyàèéìòóùAEIOUYÀÈÉÌÒÓÙ");
    case 5: return QStringLiteral("aeiouyáéíóúüAEIOUYÁÉÍÓÚÜ");
    case 6:
    case 16: return LangConsts(languageIndex).Vowels;
    case 8: return QStringLiteral("aáâäeéěęoóëiíyýuúuűüAÁÂÄEÉĚĘOÓËIÍYÝUÚUŰÜ");
    case 9: return QStringLiteral("aáeéoóöőiíuúüűAÁEÉOÓÖŐIÍUÚÜŰ");
    case 10: return QStringLiteral("aăäĺeéoöuiyAĂÄĹEÉOÖUIY");
    case 11: return QStringLiteral("aáeéěiíoóuúůýAÁEÉĚIÍOÓUÚŮÝ");
    case 12: return QStringLiteral("aeiouyAEIOUY");
    case 13: return QStringLiteral("aeiíýouyâîűAEIÍÝOUYÂÎŰ");
    default: return {};
    }
}

} // namespace

int CountSyllables(const QString& word, int languageIndex) {
    const QString vowels = syllableVowels(languageIndex);
    // An empty vowel set means that syllables are not counted for this language.
    if (vowels.isEmpty()) return 0;
    const qsizetype n = word.size();
    int count = 0;
    if (languageIndex == 8) { // Russian: every vowel letter
        for (QChar c : word)
            if (vowels.contains(c)) ++count;
        return count;
    }
    if (languageIndex == 3) { // French: oeu, au, ai, eu and ei are one vowel
        qsizetype k = 0;
        while (k < n) {
            if (!vowels.contains(word.at(k))) {
                ++k;
                continue;
            }
            ++count;
            const QStringView rest = QStringView(word).mid(k);
            // The longest group is tested first: "oeuvre" counts 2, while taking the o by itself
            // would leave "eu" to be counted again.
            if (rest.startsWith(u"oeu", Qt::CaseInsensitive))
                k += 3;
            else if (rest.startsWith(u"au", Qt::CaseInsensitive) ||
                     rest.startsWith(u"ai", Qt::CaseInsensitive) ||
                     rest.startsWith(u"eu", Qt::CaseInsensitive) ||
                     rest.startsWith(u"ei", Qt::CaseInsensitive))
                k += 2;
            else
                ++k;
        }
        return count;
    }
    // Elsewhere a run of adjacent vowels counts once, at its first letter: "queue" gives 1,
    // "Banane" 3.
    bool inRun = false;
    for (QChar c : word) {
        const bool vowel = vowels.contains(c);
        if (vowel && !inRun) ++count;
        inRun = vowel;
    }
    return count;
}

} // namespace wf
