#include "foundation/product/subject_qualifiers.h"

#include <QHash>
#include <QStringList>

namespace wf {

namespace {

struct QualifierRow {
    int code;
    const char16_t* qualifiers; // comma list
};

// Keyed by views of the rows' texts, which live as long as the program: a qualifier is looked up without
// a copy of its own.
const QHash<QStringView, quint8>& qualifierTable() {
    static const QHash<QStringView, quint8> table = [] {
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
        QHash<QStringView, quint8> t;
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
    const auto found = qualifierTable().constFind(qualifier);
    if (found != qualifierTable().constEnd()) return found.value();
    // A bare subject number; one outside the byte range names no subject.
    for (QChar c : qualifier) {
        if (c < u'0' || c > u'9') return 0;
    }
    bool ok = false;
    const int number = qualifier.toInt(&ok, 10);
    return ok && number <= 255 ? static_cast<quint8>(number) : 0;
}

QString ByteSetToText(const ByteSet& set) {
    QString text;
    for (std::size_t member = 0; member < set.size(); ++member) {
        if (set.test(member)) text += QStringLiteral("+%1 ").arg(member);
    }
    return text;
}

} // namespace wf
