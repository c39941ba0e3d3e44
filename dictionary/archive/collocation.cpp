/*
 * Turns one text line of a collocation dictionary into a parsed record, and rewrites raw lines so
 * that each holds a single pattern. The rewriting runs in a fixed order: references are inlined,
 * the text after the first ";" is split off as a line of its own, and comma groups are multiplied
 * out. Parse reads a line in two passes, first sorting its words into parts, tags, forms and
 * translation, then joining parts that belong together. The routines keep no state between calls;
 * lines of other headwords come in through a callback.
 */
#include "dictionary/archive/collocation.h"

#include "foundation/text/text_primitives.h"

namespace wf {

namespace {

constexpr QStringView GovernmentParts = u"<{dass}><{dat}><{gen}>";
constexpr QStringView PatternTags =
    u"<vi><vt><vr><S><U><C><VO><VS><THE><ZS><ZZ><SA><AF><BEF><BEF2><Praed><PROF><vall>";

// One pass is not enough for runs of blanks: a comma followed by two blanks still has one after
// the first pass and none after the second. The replacement must not contain the pattern, or the
// loop would not end.
void replaceUntilGone(QString& text, QStringView pattern, QStringView replacement) {
    while (text.contains(pattern))
        text.replace(pattern.toString(), replacement.toString());
}

qsizetype skipBlanks(const QString& text, qsizetype pos) {
    while (pos < text.size() && text[pos] == u' ')
        ++pos;
    return pos;
}

qsizetype wordEnd(const QString& text, qsizetype pos) {
    while (pos < text.size() && text[pos] != u' ')
        ++pos;
    return pos;
}

bool isAlternative(QStringView item) {
    return item == u"sb" || item == u"sth" || item.endsWith(u'$');
}

// Works depth first: the first comma group with usable items is replaced by each item in turn, and
// the recursion deals with the groups after it. "give_sb,sth to sb,sth = geben" yields four lines,
// in the order sb/sb, sb/sth, sth/sb, sth/sth. The scan does not stop at "=", but a translation
// word such as "Haus," has no usable item and stays as it is.
void expandFrom(const QString& line, qsizetype from, QStringList& out) {
    if (out.size() >= CollocationAlternativesCap) return;
    qsizetype pos = skipBlanks(line, from);
    while (pos < line.size()) {
        const qsizetype end = wordEnd(line, pos);
        const QStringView word = QStringView(line).sliced(pos, end - pos);
        if (word.contains(u',')) {
            QStringList alternatives;
            for (const QStringView item : word.split(u','))
                if (isAlternative(item)) alternatives << item.toString();
            if (!alternatives.isEmpty()) {
                for (const QString& alternative : alternatives) {
                    if (out.size() >= CollocationAlternativesCap) return;
                    const QString copy = line.left(pos) + alternative + line.mid(end);
                    // Resuming behind the inserted item keeps it from being examined again, so the
                    // recursion goes no deeper than the number of groups.
                    expandFrom(copy, pos + alternative.size(), out);
                }
                // The copies stand in for this line; falling through would also output it with the
                // group still unexpanded.
                return;
            }
        }
        pos = skipBlanks(line, end);
    }
    out << line;
}

} // namespace

void TCollocation::Parse(const QString& line, QChar keySeparator) {
    Parts.clear();
    Translation.clear();
    Condition.clear();
    Abbreviation.clear();
    Tags.clear();
    Forms.clear();

    QString t = line.trimmed();
    t.replace(u'|', u',');
    // With the blanks around commas gone, a group written "sb , sth" is one blank-delimited word
    // for the loop below.
    replaceUntilGone(t, u", ", u",");
    replaceUntilGone(t, u" ,", u",");

    qsizetype headEnd = keySeparator.isNull() ? -1 : t.indexOf(keySeparator);
    if (headEnd < 0) headEnd = t.indexOf(u' ');
    if (headEnd < 0) headEnd = t.size();
    Head = t.left(headEnd).trimmed();

    bool translating = false;
    // When the head fills the whole line this position lies past the end, and the loop is not
    // entered.
    qsizetype pos = skipBlanks(t, headEnd + 1);
    while (pos < t.size()) {
        // After "=" the whole remainder is taken as one word, so blanks inside the translation
        // survive and the loop ends after that round.
        const qsizetype end = translating ? t.size() : wordEnd(t, pos);
        QString word = t.mid(pos, end - pos);
        pos = skipBlanks(t, end);
        if (translating) {
            const qsizetype brace = word.indexOf(u'{');
            if (brace >= 0) {
                Condition = word.mid(brace).trimmed();
                word.truncate(brace);
            }
            Translation += word;
        } else if (word == u"=") {
            translating = true;
        } else if (word.endsWith(u'.')) {
            // The order of these tests matters: the government words in braces must be caught
            // before the general "{" test, which would file them under Tags, and so must "{F:".
            Abbreviation = word;
        } else if (IsWordInTagList(word, GovernmentParts, false, false)) {
            Parts << word;
        } else if (IsWordInTagList(word, PatternTags, false, false)) {
            Tags += u'<' + word + u'>';
        } else if (word.startsWith(u"{F:")) {
            // Drops the three characters "{F:" and the closing brace: "{F:pl}" has six characters,
            // so two are taken from position 3, giving "pl".
            Forms += u'<' + word.mid(3, word.size() - 4) + u'>';
        } else if (word.startsWith(u'{')) {
            Tags += u'<' + word + u'>';
        } else if (word == u"DD") {
            Parts << QStringLiteral("DC") << QStringLiteral("D");
        } else if (word.size() > 1 && word[0] == u'$' && word[1].isDigit()) {
            // A numbered slot takes the next word with it, unless that word starts a "+" group or the
            // translation.
            const qsizetype nextEnd = wordEnd(t, pos);
            const QStringView next = QStringView(t).sliced(pos, nextEnd - pos);
            const bool plusFollows = QStringView(t).sliced(nextEnd).startsWith(u" +");
            if (!next.isEmpty() && next != u"=" && !plusFollows) {
                // Cuts from the start of the slot to the end of the next word, so "$1 sth" becomes
                // one part; pos then moves on so that "sth" is not read twice.
                word = t.mid(end - word.size(), nextEnd - (end - word.size())).trimmed();
                pos = skipBlanks(t, nextEnd);
            }
            Parts << word;
        } else {
            Parts << word;
        }
    }

    // Joins neighbours in place: "W" and "x" become "W:x", "out" and "of" become "out of". The
    // bound guarantees a following part, while "WW" needs two and stays alone when only one is
    // left.
    for (qsizetype i = 0; i + 1 < Parts.size(); ++i) {
        if (Parts[i] == u"W") {
            Parts[i] = QStringLiteral("W:") + Parts[i + 1];
            Parts.removeAt(i + 1);
        } else if (Parts[i] == u"WW" && i + 2 < Parts.size()) {
            Parts[i] = QStringLiteral("W:") + Parts[i + 1] + u' ' + Parts[i + 2];
            Parts.remove(i + 1, 2);
        } else if ((Parts[i] == u"out" && Parts[i + 1] == u"of") ||
                   (Parts[i] == u"as" && Parts[i + 1] == u"if")) {
            Parts[i] += u' ' + Parts[i + 1];
            Parts.removeAt(i + 1);
        }
    }
}

void TCollocation::Assign(const TCollocation& other) {
    if (&other != this) *this = other;
}

QString CollocationHead(const QString& line) {
    const qsizetype at = line.indexOf(u'_');
    return (at < 0 ? line : line.left(at)).trimmed();
}

QString CollocationLeadWord(const QString& line) {
    const qsizetype at = line.indexOf(u'_');
    if (at < 0) return QString();
    const qsizetype start = skipBlanks(line, at + 1);
    return line.mid(start, wordEnd(line, start) - start);
}

QString CollocationPrefix(const QString& line) {
    const qsizetype at = line.indexOf(u'_');
    const qsizetype blank = line.indexOf(u' ', at < 0 ? 0 : at + 1);
    return blank < 0 ? line + u' ' : line.left(blank + 1);
}

QString ResolveCollocationReferences(const QString& line, const CollocationLinesOf& linesOf) {
    QString result = line;
    const QString lead = CollocationLeadWord(line);
    // The line's own head counts as used from the start, so a reference back to it is not
    // expanded. Names are never taken off the list: a second reference to the same headword, even
    // beside the first, becomes the plain headword.
    QStringList inlined{CollocationHead(line)};
    int expansions = 0;
    qsizetype from = 0;
    qsizetype at = 0;
    while ((at = result.indexOf(u"==", from)) >= 0) {
        qsizetype end = result.indexOf(u';', at + 2);
        if (end < 0) end = result.size();
        const QString headword = result.mid(at + 2, end - at - 2).trimmed();
        QString replacement = headword;
        bool expanded = false;
        if (!headword.isEmpty() && !inlined.contains(headword) && expansions < CollocationReferencesCap &&
            linesOf) {
            inlined << headword;
            ++expansions;
            // The first line with the same lead word wins; only the text behind that lead word is
            // inlined, since this line already has its own head and lead word.
            for (const QString& other : linesOf(headword)) {
                if (CollocationLeadWord(other) != lead) continue;
                const qsizetype underscore = other.indexOf(u'_');
                const qsizetype leadStart = skipBlanks(other, underscore + 1);
                replacement = other.mid(wordEnd(other, leadStart)).trimmed();
                expanded = true;
                break;
            }
        }
        replacement += u' ';
        result.replace(at, end - at, replacement);
        // Inlined text is scanned again for references of its own; a plain headword is passed over.
        from = expanded ? at : at + replacement.size();
    }
    return result;
}

bool SplitCollocationVariant(QString& line, QString& variant) {
    const qsizetype at = line.indexOf(u';');
    if (at < 0) return false;
    const QString rest = line.mid(at + 1).trimmed();
    line.truncate(at);
    // The prefix comes from the cut line: a ";" inside the lead word must not go into the variant, or
    // every variant would split off another one without end.
    const QString prefix = CollocationPrefix(line);
    // The cut made above stands even when false is returned, so a trailing ";" is removed from the
    // line.
    if (rest.isEmpty()) return false;
    // The rest may hold further ";" signs, but one fewer than before, so repeated splitting comes
    // to an end.
    variant = prefix + u' ' + rest;
    return true;
}

QStringList ExpandCollocationAlternatives(const QString& line) {
    QStringList out;
    // The head is never an alternative; the scan starts right after the "_".
    expandFrom(line, line.indexOf(u'_') + 1, out);
    return out;
}

QStringList PrepareCollocationLine(const QString& line, const CollocationLinesOf& linesOf, QString& variant) {
    variant.clear();
    // References go first so that a ";" brought in by inlined text is split as well. The variant
    // is taken before the groups are multiplied out, so its own groups wait for its own turn.
    QString resolved = ResolveCollocationReferences(line, linesOf);
    SplitCollocationVariant(resolved, variant);
    QStringList kept;
    for (const QString& expanded : ExpandCollocationAlternatives(resolved))
        if (expanded.contains(u'=')) kept << expanded;
    return kept;
}

} // namespace wf
