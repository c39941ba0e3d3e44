/*
 * Reads and builds reference lines, the one-line text that ties a word form to its base form. A
 * line is the key, the separator, one class character, a second class character in some languages,
 * the base form and, when the priority is not the default, a closing mark. The readers find the
 * separator and count positions from it, so the builder must keep the same layout. They report a
 * missing part as 0, an empty text or the default priority.
 */
#include "dictionary/lookup/reference_line.h"

#include "foundation/language/language_table.h"
#include "foundation/text/text_match.h"

namespace wf {

namespace {

constexpr char16_t ClassBase = 0x3400;

struct MarkPriority {
    char16_t mark;
    int priority;
};

// Searched in both directions, so marks and priorities must each stay unique.
// ReferencePriorityMarks has to list the same marks: one found only here would set the priority
// yet stay at the end of the base form.
constexpr MarkPriority markPriorities[] = {
    {u'+', 100}, {u'±', 90}, {u'*', 80}, {u'¤', 70}, {u'†', 30}, {u'@', 20}, {u'‡', 10}, {u'#', 0},
};

// The class stored at 0-based index i, or 0 when the line is too short there or the character lies below
// the class block.
int classAt(QStringView line, qsizetype i) {
    if (i < 0 || i >= line.size()) return 0;
    const int cls = CharToClass(line[i]);
    return cls >= 0 ? cls : 0;
}

QString withoutSeparator(QStringView text, QChar separator) {
    QString result = text.toString();
    result.replace(separator, u'/');
    return result;
}

} // namespace

QChar ClassToChar(TDictionaryClass Class) {
    return QChar(static_cast<char16_t>(ClassBase + DictionaryClassCode(Class)));
}

// Negative for a character below the block, such as a plain Latin letter; classAt turns that into
// 0.
int CharToClass(QChar Character) {
    return static_cast<int>(Character.unicode()) - ClassBase;
}

int ReferenceClass(QStringView Line, QChar Separator) {
    const qsizetype p = textmatch::charIndex(Line, Separator);
    return p >= 0 ? classAt(Line, p + 1) : 0;
}

int ReferenceClassForLanguage(QStringView Line, int LanguageIndex, QChar Separator) {
    return RenumberClassForLanguage(ReferenceClass(Line, Separator), LanguageIndex);
}

int ReferenceSecondClass(QStringView Line, QChar Separator) {
    const qsizetype p = textmatch::charIndex(Line, Separator);
    return p >= 0 ? classAt(Line, p + 2) : 0;
}

int ReferenceSecondClassForLanguage(QStringView Line, int LanguageIndex, QChar Separator) {
    return RenumberClassForLanguage(ReferenceSecondClass(Line, Separator), LanguageIndex);
}

// Codes not listed for the language pass through unchanged: 26 becomes 9 in German but stays 26 in
// English.
int RenumberClassForLanguage(int Class, int LanguageIndex) {
    switch (LanguageIndex) {
    case LanguageEnglish:
        if (Class == 209) return 9;
        if (Class == 210) return 10;
        if (Class == 213) return 13;
        break;
    case LanguageGerman:
        if (Class == 26) return 9;
        if (Class == 27) return 10;
        if (Class == 28) return 13;
        break;
    case LanguageItalian:
    case LanguageSpanish:
        if (Class == 15) return 11;
        if (Class == 16) return 12;
        if (Class == 17) return 13;
        break;
    default: break;
    }
    return Class;
}

QString ReferenceBaseForm(QStringView Line, bool StripPriorityMark, bool CutAtDivision,
                          bool SecondClassSwitch, QChar Separator) {
    const qsizetype p = textmatch::charIndex(Line, Separator);
    if (p < 0) return QString();
    // Skips the separator and the class characters: in ran\Xrun, with X the class, p is 3 and the
    // base form starts at 5, or at 6 with a second class.
    const qsizetype from = p + (SecondClassSwitch ? 3 : 2);
    QString base = from < Line.size() ? Line.sliced(from).toString() : QString();
    bool endsWithMark = !base.isEmpty() && textmatch::hasChar(ReferencePriorityMarks, base.back());
    if (StripPriorityMark && endsWithMark) {
        base.chop(1);
        endsWithMark = false;
    }
    if (CutAtDivision) {
        // A kept mark lies outside the cut: for ab÷c+ end is 4, the division is at 2, and two
        // characters go, leaving ab+.
        const qsizetype end = base.size() - (endsWithMark ? 1 : 0); // the mark left in place stays
        const qsizetype division = end > 0 ? base.lastIndexOf(u'÷', end - 1) : -1;
        if (division >= 0) base.remove(division, end - division);
    }
    return base;
}

int ReferencePriority(QStringView Line) {
    return Line.isEmpty() ? DefaultReferencePriority : MarkToPriority(Line.back());
}

int MarkToPriority(QChar Character) {
    for (const MarkPriority& entry : markPriorities)
        if (Character == entry.mark) return entry.priority;
    return DefaultReferencePriority;
}

QChar PriorityToMark(int Priority) {
    for (const MarkPriority& entry : markPriorities)
        if (Priority == entry.priority) return QChar(entry.mark);
    return QChar();
}

QString BuildReferenceLine(QStringView Key, int Class, int SecondClass, QStringView Base,
                           bool WithSecondClass, int Priority, QChar Separator) {
    QString line = withoutSeparator(Key, Separator);
    line += Separator;
    line += ClassToChar(DictionaryClassFromCode(Class));
    if (WithSecondClass && SecondClass != 0) line += ClassToChar(DictionaryClassFromCode(SecondClass));
    line += withoutSeparator(Base, Separator);
    // The default priority needs no mark because MarkToPriority returns it for any character
    // outside the table.
    if (Priority != DefaultReferencePriority) {
        const QChar mark = PriorityToMark(Priority);
        if (!mark.isNull()) line += mark;
    }
    return line;
}

void AddFormattedLine(QStringList& List, QStringView Key, int Class, int SecondClass, QStringView Base,
                      bool WithSecondClass, int Priority, QChar Separator) {
    List.append(BuildReferenceLine(Key, Class, SecondClass, Base, WithSecondClass, Priority, Separator));
}

bool IsHungarian(int LanguageIndex) {
    return LanguageIndex == LanguageHungarian;
}

} // namespace wf
