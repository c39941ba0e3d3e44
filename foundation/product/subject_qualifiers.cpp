#include "foundation/product/subject_qualifiers.h"

#include <QList>

#include <array>
#include <cstddef>

namespace wf {

namespace {

struct QualifierRow {
    int code;
    const char16_t* qualifiers; // comma list
};

// The qualifiers of the rows and their codes: an open-addressed table keyed by views of the rows' texts,
// which live as long as the program. Qualifiers are looked up once for every subject mark of a parsed
// dictionary meaning: a short hash of a few characters, without a copy of the qualifier or a call into the
// library.
class QualifierTable {
public:
    // The code of the qualifier; -1 when the table has none.
    int find(QStringView qualifier) const {
        if (qualifier.size() > longest) return -1;
        for (std::size_t at = hash(qualifier) & Mask;; at = (at + 1) & Mask) {
            const Slot& slot = entries[at];
            if (slot.key.isNull()) return -1;
            if (same(slot.key, qualifier)) return slot.code;
        }
    }

    // Adds the qualifier with its code, or gives it the code when the table has it.
    void insert(QStringView qualifier, quint8 code) {
        longest = qMax(longest, qualifier.size());
        for (std::size_t at = hash(qualifier) & Mask;; at = (at + 1) & Mask) {
            Slot& slot = entries[at];
            if (slot.key.isNull() || same(slot.key, qualifier)) {
                slot = {qualifier, code};
                return;
            }
        }
    }

private:
    static constexpr std::size_t Size = 512; // well over the rows' qualifiers: probe runs stay short
    static constexpr std::size_t Mask = Size - 1;

    struct Slot {
        QStringView key; // null for a free slot
        quint8 code = 0;
    };

    static std::size_t hash(QStringView text) {
        std::size_t value = std::size_t(text.size());
        for (QChar ch : text)
            value = value * 131 + ch.unicode();
        return value ^ (value >> 9);
    }
    static bool same(QStringView a, QStringView b) {
        if (a.size() != b.size()) return false;
        for (qsizetype i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) return false;
        return true;
    }

    std::array<Slot, Size> entries{};
    qsizetype longest = 0;
};

const QualifierTable& qualifierTable() {
    static const QualifierTable table = [] {
        const QualifierRow rows[] = {
            {1, u"ar,archeol"}, {2, u"as,astr"},  {3, u"b"},        {4, u"bt"},       {5, u"bud,u"},
            {6, u"c"},          {7, u"d,druk"},   {8, u"e,ek"},     {9, u"el"},       {10, u"filoz,fl"},
            {11, u"f,fiz,fz"},  {12, u"fot,ft"},  {13, u"geog,gg"}, {14, u"geol,gl"}, {15, u"gn,grn,gw"},
            {16, u"g,gr,grm"},  {17, u"h"},       {18, u"hs"},      {19, u"i"},       {21, u"ls"},
            {22, u"lt,ltn"},    {23, u"mal,ml"},  {24, u"mt"},      {25, u"m"},       {26, u"min,mn"},
            {27, u"muz,mz,z"},  {28, u"mw,myśl"}, {29, u"pt"},      {30, u"p"},       {31, u"rel,rl"},
            {32, u"rln,rn"},    {33, u"r"},       {34, u"mtr,sc"},  {35, u"s,sp"},    {36, u"sk"},
            {37, u"kh,kln"},    {38, u"te"},      {39, u"t"},       {40, u"tl"},      {41, u"k,kol"},
            {42, u"wet,wt"},    {43, u"w,wj"},    {44, u"zl,zo"},   {45, u"żg"},      {46, u"rd"},
            {47, u"mc,mch"},    {48, u"an,ant"},  {49, u"gm,gmt"},  {50, u"or,orn"},  {51, u"lit,ltr"},
            {52, u"fin"},       {54, u"ln"},      {55, u"szt"},     {56, u"mr,o"},    {57, u"wl"},
            {58, u"au"},        {62, u"tv"},      {67, u"psych"},   {71, u"lg"},      {75, u"bibl"},
            {82, u"flm,fm"},    {83, u"km"},      {84, u"meteo"},   {95, u"rb"},      {98, u"metal"},
            {107, u"ic,icht"},  {115, u"msz"},    {116, u"j,kn"},   {123, u"ceram"},  {124, u"ent"},
            {125, u"karc"},     {126, u"opt"},    {127, u"ret"},    {128, u"spw"},    {129, u"szach"},
            {130, u"wędk"},     {141, u"cz"},     {142, u"am"},     {143, u"br"},     {144, u"can"},
            {145, u"aus"},
        };
        QualifierTable t;
        for (const QualifierRow& row : rows) {
            const QList<QStringView> qualifiers = QStringView(row.qualifiers).split(u',');
            for (QStringView qualifier : qualifiers)
                t.insert(qualifier, static_cast<quint8>(row.code));
        }
        return t;
    }();
    return table;
}

} // namespace

quint8 SubjectFieldOfQualifier(int /*productId*/, int /*language*/, QStringView qualifier) {
    if (qualifier.isEmpty()) return 0;
    if (const int code = qualifierTable().find(qualifier); code >= 0) return quint8(code);
    // A bare subject number (leading zeros allowed); one outside the byte range names no subject. (Read
    // here digit by digit: most subject marks of the dictionaries are numbers.)
    int number = 0;
    for (QChar c : qualifier) {
        if (c < u'0' || c > u'9') return 0;
        if (number <= 255) number = number * 10 + (c.unicode() - u'0');
    }
    return number <= 255 ? static_cast<quint8>(number) : 0;
}

QString ByteSetToText(const ByteSet& set) {
    QString text;
    for (std::size_t member = 0; member < set.size(); ++member) {
        if (set.test(member)) text += QStringLiteral("+%1 ").arg(member);
    }
    return text;
}

} // namespace wf
