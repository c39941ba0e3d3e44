/*
 * Writes dictionary lines and checks, by parsing them back, that a reader gets what was meant.
 * WrittenLine makes the text of an entry; CompareParsedLine parses a line into a scratch entry and
 * compares it from the headword down to the meanings, which WrittenFormOfMeaning turns back into
 * text. CompareUserLineRoundTrip starts from an entry already parsed and compares it with its own
 * rewritten form. Both comparisons stop at the first difference and return its description, so an
 * empty string means success.
 */
#include "tools/dictionary-import/line_check.h"

#include "dictionary/entry/dictionary_entry.h"
#include "dictionary/entry/line_syntax.h"
#include "dictionary/grammar/name_qualifiers.h"

namespace wf {

using namespace Qt::Literals::StringLiterals;

// Two subentries may give "x_40t {LOWPRIOR} (sich) a;b#81r c". Nothing is escaped: a "#", "_" or
// ";" inside a part goes into the line as it stands. An entry without subentries gives only the
// headword and "_", without its features.
QString WrittenLine(const TWrittenEntry& entry) {
    QString line = entry.Headword + u'_';
    for (qsizetype i = 0; i < entry.Subentries.size(); ++i) {
        const TWrittenSubentry& s = entry.Subentries[i];
        if (i > 0) line += u'#';
        line += s.Code + u' ';
        if (i == 0) {
            for (const QString& feature : entry.Features)
                line += u'{' + feature + u"} "_s;
        }
        // Unlike the features, this mark belongs to the subentry and is written for each one that
        // has it.
        if (s.Reflexive) line += u"(sich) "_s;
        line += s.Meanings.join(u';');
    }
    return line;
}

// The result is compared as a string, so the order of the parts and the single blanks between them
// are binding for the writer: "+6 +25 word" matches, "+25 +6 word" does not.
QString WrittenFormOfMeaning(const TTransDictionaryMeaning& meaning) {
    QStringList parts;
    // Starts at 1, so member 0 never appears in the text.
    for (std::size_t member = 1; member < meaning.Qualifiers.size(); ++member)
        if (meaning.Qualifiers.test(member)) parts << u'+' + QString::number(member);
    for (int i = 0; i < meaning.Count(); ++i) {
        // A slot without a word (a context group standing alone) is no rendering the writer means.
        if (meaning.GetTranslation(i).isEmpty()) parts << u"<no word>"_s;
        // Empty parts are skipped, as each would leave a doubled blank after the join.
        for (const QString& part : {meaning.GetPrefix(i), meaning.GetTranslation(i), meaning.GetNote(i),
                                    meaning.GetGrammar(i), meaning.GetSuffix(i)})
            if (!part.isEmpty()) parts << part;
    }
    for (int i = 0; i < meaning.Rections.Count(); ++i) {
        const TTransDictionaryRection* r = meaning.Rections.Items(i);
        QString word = u"$"_s;
        // The colon is written only when there is a source side, even a bare case: source case "2"
        // and target "with4" give "$2:with4", no source and target case "3" give "$3".
        if (!r->SourcePreposition.isEmpty() || !r->SourceCaseText.isEmpty())
            word += r->SourcePreposition + r->SourceCaseText + u':';
        word += r->TargetPreposition + r->TargetCaseText;
        if (r->JFlag) word += u'j';
        if (r->EFlag) word += u'e';
        parts << word;
    }
    return parts.join(u' ');
}

// Nothing is taken from ParseLine as a result, so a line it cannot read shows only as a difference
// in the fields compared below.
QString CompareParsedLine(const QString& line, const TWrittenEntry& expected,
                          const TParseDictionary& dictionary, TTransDictionaryEntry& scratch) {
    scratch.ParseLine(line, false, dictionary);
    if (scratch.Headword != expected.Headword) return u"headword "_s + scratch.Headword;
    FeatureSet features;
    bool noPriority = false;
    for (const QString& f : expected.Features) {
        // The parser reads the no-priority mark into its own flag, not into the entry's features.
        if (f == u"NOPRIOR"_s) {
            noPriority = true;
            continue;
        }
        // A fresh set for each name, merged afterwards, so neither the order of the features nor a
        // repeat affects the comparison.
        FeatureSet one;
        ParseNameQualifiers(QString(u'{' + f + u'}'), one);
        features |= one;
    }
    // Tests for equality, so a feature the parser found but the writer did not mean is reported as
    // well.
    if (scratch.Features != features || scratch.NoPriorityA != noPriority) return u"entry features"_s;
    // The counts must agree before the loop, which uses one index for both lists; the same holds
    // for the meanings further down.
    if (scratch.Subentries.Count() != expected.Subentries.size())
        return u"%1 subentries read, %2 written"_s.arg(scratch.Subentries.Count())
            .arg(expected.Subentries.size());
    for (int i = 0; i < scratch.Subentries.Count(); ++i) {
        const TTransDictionarySubentry* parsed = scratch.Subentries.Items(i);
        const TWrittenSubentry& written = expected.Subentries[i];
        if (parsed->Code != written.Code) return u"code %1 read as %2"_s.arg(written.Code, parsed->Code);
        if (parsed->Reflexive != written.Reflexive) return u"reflexive mark of "_s + written.Code;
        if (parsed->Meanings.Count() != written.Meanings.size())
            return u"code %1: %2 meanings read, %3 written"_s.arg(written.Code)
                .arg(parsed->Meanings.Count())
                .arg(written.Meanings.size());
        for (int m = 0; m < parsed->Meanings.Count(); ++m) {
            const QString read = WrittenFormOfMeaning(*parsed->Meanings.Items(m));
            if (read != written.Meanings[m])
                return u"meaning \"%1\" read as \"%2\""_s.arg(written.Meanings[m], read);
        }
    }
    return {};
}

// `scratch` must be another object than `parsed`: it is overwritten by the parse while `parsed` is
// still needed for the comparison.
QString CompareUserLineRoundTrip(const TTransDictionaryEntry& parsed, const TParseDictionary& userDictionary,
                                 TTransDictionaryEntry& scratch) {
    const QString line = parsed.AsLine(userDictionary);
    scratch.ParseLine(line, false, userDictionary);
    if (scratch.Headword != parsed.Headword) return u"user line: headword "_s + scratch.Headword;
    // Guards the shared index of the loop below.
    if (scratch.Subentries.Count() != parsed.Subentries.Count()) return u"user line: subentries"_s;
    for (int i = 0; i < parsed.Subentries.Count(); ++i) {
        const TTransDictionarySubentry* a = parsed.Subentries.Items(i);
        const TTransDictionarySubentry* b = scratch.Subentries.Items(i);
        // Here `a` is the entry before writing and `b` the one read back. The reflexive mark and
        // the entry features are not compared, so an empty result says nothing about them.
        if (a->Code != b->Code) return u"user line: code %1 read as %2"_s.arg(a->Code, b->Code);
        if (a->Meanings.Count() != b->Meanings.Count())
            return u"user line: code %1: %2 meanings read, %3 written"_s.arg(a->Code)
                .arg(b->Meanings.Count())
                .arg(a->Meanings.Count());
        for (int m = 0; m < a->Meanings.Count(); ++m) {
            // Uses the text of the translations instead of WrittenFormOfMeaning, because the user
            // form drops notes and rections and the full form would differ wherever a meaning has
            // them.
            const QString before = a->Meanings.Items(m)->TranslationsText();
            const QString after = b->Meanings.Items(m)->TranslationsText();
            if (before != after) return u"user line: \"%1\" read as \"%2\""_s.arg(before, after);
        }
    }
    return {};
}

} // namespace wf
