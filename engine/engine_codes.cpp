/*
 * Bridges the engine's typed codes and the plain numbers of the dictionary tables and settings.
 * The class conversions unwrap their enums to numbers, ask the word type tables and wrap the
 * answer again. The working mode tests hold no state: WorkModeOf turns the settings byte into a
 * mode, and each test looks that mode up in its own fixed list, so one mode can answer yes to
 * several tests.
 */
#include "engine/engine_codes.h"

#include "dictionary/grammar/word_types.h"
#include "foundation/settings/trans_settings.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace wf {

TWordClass ClassOfReading(TWordClass wordClass, TCategory category, int language) {
    // The tables take category and language as bytes, so a number outside 0-255 would wrap here
    // without notice.
    return WordClassFromCode(
        ConvertWordType(ClassCode(wordClass), quint8(CategoryCode(category)), quint8(language)));
}

TWordClass ClassWithoutReading(TWordClass wordClass, TCategory category, int language) {
    return WordClassFromCode(
        ConvertWordTypeNumber(ClassCode(wordClass), quint8(CategoryCode(category)), quint8(language)));
}

TWordClass DefaultClassOf(TCategory category, int language) {
    return WordClassFromCode(DefaultWordType(quint8(CategoryCode(category)), quint8(language), false));
}

TCategory CategoryOfClass(TWordClass wordClass, int language) {
    // The cap keeps a large class from wrapping onto a real one: 70000 becomes 65535, not 4464. An
    // unset class (-1) also arrives as 65535.
    return CategoryFromCode(WordTypeCategory(quint16(qMin(ClassCode(wordClass), 0xFFFF)), quint8(language)));
}

QString GroupKindLabel(int kind) {
    // The position is the kind's number, so a null must hold the place of a kind without a label:
    // 46 is null and "V" stays at 47.
    static const std::array<const char16_t*, 62> labels = {
        u"-",    u"PR",   u"ZL",   u"POM",  u"X",   u"P",    u"PD",  u"S",     u"SDz",    u"SE",   u"SC",
        u"SP",   u"D",    u"DD",   u"DE",   u"CD",  u"SD",   u"C",   u"A",     u"AD",     u"APoz", u"G",
        u"GD",   u"M",    u"GC",   u"W",    u"WC",  u"WD",   u"E",   u"Y",     u"O",      u"OD",   u"SU",
        u"SVB",  u"DVB",  u"SDU",  u"SH",   u"SG",  u"VB",   u"DU",  u"DN",    u"I",      u"GI",   u"AI",
        u"AGI",  u"ID",   nullptr, u"V",    u"D2",  u"D3",   u"D5",  u"DCZAS", u"DMIARA", u"CCD",  u"CDD",
        nullptr, nullptr, nullptr, nullptr, u"WD2", nullptr, nullptr};
    // The table ends at 61, so kinds 62 and 63 and KindNone (255) are caught by the bounds test
    // before the array is read.
    if (kind < 0 || kind >= int(labels.size()) || labels[size_t(kind)] == nullptr)
        return QStringLiteral("GN?");
    return QString::fromUtf16(labels[size_t(kind)]);
}

TWorkMode WorkModeOf(const TSettingsSnapshot& settings) {
    // The byte is not range checked: a value above 19 matches no list, and every mode test below
    // answers false.
    return WorkModeFromCode(settings.WorkMode);
}

namespace {

bool isOneOf(TWorkMode mode, std::initializer_list<TWorkMode> modes) {
    return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

} // namespace

bool IsKeepAllMode(TWorkMode workMode) {
    return isOneOf(workMode, {WorkModeSentenceAnalysis, WorkModeSentenceCorrection, WorkModeContextManual,
                              WorkModeContextManualSimplified, WorkModeAllSemantic, WorkModeAllSemanticZones,
                              WorkModeProbableSemantic, WorkModeProbableSemanticSimplified,
                              WorkModeAllGrammarSemantic, WorkModeProbableGrammarSimplified,
                              WorkModeNonContextManual, WorkModeNonContextManualSimplified});
}

bool IsStrictMode(TWorkMode workMode) {
    return isOneOf(workMode,
                   {WorkModeProbableSemantic, WorkModeProbableSemanticSimplified, WorkModeMostProbable,
                    WorkModeMostProbableZones, WorkModeProbableGrammarSimplified});
}

bool IsFrequentWordMode(TWorkMode workMode) {
    return isOneOf(workMode, {WorkModeContextManualSimplified, WorkModeProbableSemanticSimplified,
                              WorkModeProbableGrammarSimplified, WorkModeNonContextManualSimplified});
}

bool IsVariantMode(TWorkMode workMode) {
    return isOneOf(workMode, {WorkModeAllGrammarSemantic, WorkModeProbableGrammarSimplified});
}

bool ShowsAllCandidates(TWorkMode workMode) {
    // Shares no mode with IsKeepAllMode; modes 9 and 10 are in neither list.
    return isOneOf(workMode, {WorkModeContextAutomatic, WorkModeNonContextAutomatic, WorkModeNoSpacing,
                              WorkModeTester, WorkModeReducedAnalysis, WorkModeWordCodes});
}

bool SkipsSpacingFix(TWorkMode workMode) {
    return isOneOf(workMode, {WorkModeNoSpacing, WorkModeReducedAnalysis, WorkModeWordCodes});
}

bool IsNonContextMode(TWorkMode workMode) {
    return isOneOf(workMode, {WorkModeNonContextAutomatic, WorkModeNonContextManual,
                              WorkModeNonContextManualSimplified});
}

} // namespace wf
