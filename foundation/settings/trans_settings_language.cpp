// The interface language of the settings object and everything that depends on it: the offered
// interface languages, the cached texts, the names of topics, file formats and working modes, the help
// file, the application title and the name of a new document.

#include "foundation/product/app_functions.h"
#include "foundation/product/gui_text_ids.h"
#include "foundation/product/language_pairs.h"
#include "foundation/language/language_table.h"
#include "foundation/product/product_record.h"
#include "foundation/product/program_modes.h"
#include "foundation/io/registry_routines.h"
#include "foundation/settings/trans_settings.h"

#include "foundation/product/gui_texts.h"

#include <QDir>
#include <QFileInfo>

namespace wf {

// ---- the cached texts ----

const std::array<int, 45> TextsCommonIds = {21,  22,  23,  24,  25,  26,  27,  28,  29,  30,  31,  32,
                                            33,  56,  101, 102, 103, 104, 105, 138, 106, 107, 108, 109,
                                            110, 111, 112, 113, 114, 115, 116, 127, 117, 118, 119, 120,
                                            125, 126, 130, 131, 135, 121, 122, 123, 124};
const std::array<std::array<int, 2>, 8> TextsCaptionIds = {
    {{353, 354}, {460, 459}, {473, 472}, {462, 461}, {435, 436}, {464, 463}, {1385, 1386}, {467, 466}}};
const std::array<int, SettingsLanguageCount> TextsLanguageNameIds = {11, 12, 17, 13, 19, 42, 66, 68, 49,
                                                                     0,  0,  0,  0,  0,  54, 64, 0};
const std::array<int, SettingsLanguageCount> TextsLanguageNameInIds = {14, 15, 18, 16, 20, 43, 67, 69, 50,
                                                                       0,  0,  0,  0,  0,  55, 65, 0};
const std::array<int, 13> TextsMessageIds = {128, 129, 146, 132, 133, 134, 148, 136, 137, 142, 144, 145, 147};

namespace {

std::array<std::array<QString, 2>*, 8> captionSlots(TTekstyW& texts) {
    return {&texts.FormatToolbarCaptions, &texts.EditorStatusBarCaptions,
            &texts.StatusBarCaptions,     &texts.ToolbarCaptions,
            &texts.SpeechToolbarCaptions, &texts.IconCaptions,
            &texts.LettersCaptions,       &texts.ViewCaptions};
}

} // namespace

QString TTekstyW::Text(int id) const {
    if (id <= 0) return QString();
    for (std::size_t i = 0; i < TextsCommonIds.size(); ++i) {
        if (TextsCommonIds[i] == id) return Common[i];
    }
    auto captions = captionSlots(const_cast<TTekstyW&>(*this));
    for (std::size_t i = 0; i < TextsCaptionIds.size(); ++i) {
        for (std::size_t k = 0; k < 2; ++k) {
            if (TextsCaptionIds[i][k] == id) return (*captions[i])[k];
        }
    }
    for (std::size_t i = 0; i < TextsLanguageNameIds.size(); ++i) {
        if (TextsLanguageNameIds[i] == id) return LanguageNames[i];
        if (TextsLanguageNameInIds[i] == id) return LanguageNamesIn[i];
    }
    for (std::size_t i = 0; i < TextsMessageIds.size(); ++i) {
        if (TextsMessageIds[i] == id) return Messages[i];
    }
    return QString();
}

void TTransSettings::LoadGuiTexts() {
    const int language = GUILang;
    Texts.OK = QStringLiteral("OK");
    for (std::size_t i = 0; i < TextsCommonIds.size(); ++i)
        Texts.Common[i] = GetGuiText(language, TextsCommonIds[i]);
    auto captions = captionSlots(Texts);
    for (std::size_t i = 0; i < TextsCaptionIds.size(); ++i) {
        for (std::size_t k = 0; k < 2; ++k)
            (*captions[i])[k] = GetGuiText(language, TextsCaptionIds[i][k]);
    }
    for (std::size_t i = 0; i < TextsLanguageNameIds.size(); ++i) {
        Texts.LanguageNames[i] =
            TextsLanguageNameIds[i] ? GetGuiText(language, TextsLanguageNameIds[i]) : QString();
        Texts.LanguageNamesIn[i] =
            TextsLanguageNameInIds[i] ? GetGuiText(language, TextsLanguageNameInIds[i]) : QString();
    }
    for (std::size_t i = 0; i < TextsMessageIds.size(); ++i)
        Texts.Messages[i] = GetGuiText(language, TextsMessageIds[i]);
}

// ---- interface languages ----

void TTransSettings::LoadGuiLanguages(int defaultLanguage) {
    const TOBWAppConst& record = CurrentAppConst();
    GuiLanguages.Clear();
    GuiLanguages.Add(defaultLanguage);
    GUILang = static_cast<quint8>(defaultLanguage);
    for (int language = 0; language < LanguageCount; ++language) {
        if (language != defaultLanguage && record.GuiLanguages.test(static_cast<std::size_t>(language)))
            GuiLanguages.Add(language);
    }
    if (GuiLanguages.Count() < 2) return;
    qint32 stored = 0;
    if (RegReadIntegerUserOrMachine(record.ProductKey, QStringLiteral("GUILang"), stored))
        GUILang = static_cast<quint8>(stored & 0xFF);
    if (!GuiLanguages.HasLanguage(GUILang)) GUILang = static_cast<quint8>(defaultLanguage);
}

void TTransSettings::SetGuiLanguage(int language) {
    if (language == GUILang || !GuiLanguages.HasLanguage(language)) return;
    GUILang = static_cast<quint8>(language);
    AppFunctions().SaveGuiLanguage(language);
    ApplyGuiLanguage();
}

void TTransSettings::UpdateHelpFile() {
    HelpFile = AppFunctions().GetHelpFileName(ProgramMode(), GUILang);
    // A book is there on disk, or compiled into the program (the help viewer reads that copy then).
    const auto exists = [](const QString& book) {
        return QFileInfo::exists(book) ||
               QFileInfo::exists(QStringLiteral(":/help/%1/index.html").arg(QFileInfo(book).dir().dirName()));
    };
    if (!exists(HelpFile))
        HelpFile = AppFunctions().GetHelpFileName(ProgramMode(), CurrentAppConst().DefaultGuiLanguage);
}

void TTransSettings::NameWorkModes() {
    static constexpr int Ids[16] = {723, 724, 725, 726, 727, 731, 736, 732,
                                    733, 737, 738, 734, 735, 728, 729, 730};
    for (TTrybRecord& entry : WorkModes) {
        if (entry.Mode < 16) entry.Name = GetGuiText(GUILang, Ids[entry.Mode]);
    }
}

void TTransSettings::ApplyGuiLanguage() {
    UpdateHelpFile();
    LoadGuiTexts();
    NameTopics();
    NameFileFormats();
    HelpFiles.UpdateCaptions(GUILang);
    NameWorkModes();
    callListeners(LanguageListeners);
}

// ---- topics ----

void TTransSettings::NameTopics() {
    topUpTopics();
    for (int i = 0; i < Topics.Count(); ++i) {
        TProfilTekstu* topic = Topics.GetItem(i);
        if (topic->Code < 0 || topic->Code > 132) continue;
        QString name = GetGuiText(GUILang, texts::FirstTopic + topic->Code);
        const qsizetype amp = name.indexOf(u'&');
        if (amp >= 0) name.remove(amp, 1);
        topic->Name = name;
    }
}

namespace {

struct TopicSubjects {
    int Code;
    std::initializer_list<int> Subjects;
};

const TopicSubjects DefaultTopicSubjects[] = {
    {3, {3, 4, 44, 48, 94, 99, 107}},
    {5, {5, 58}},
    {6, {6, 94}},
    {8, {8, 52, 53, 70, 88, 100}},
    {9, {9, 40, 46, 102}},
    {11, {2, 11}},
    {14, {14, 26, 105}},
    {16, {16, 54}},
    {19, {9, 19, 40, 79}},
    {20, {20, 22, 34, 41, 116}},
    {116, {20, 22, 34, 41, 116}},
    {24, {11, 24, 49, 88}},
    {25, {25, 42, 48, 60, 67, 68, 89}},
    {27, {27, 87}},
    {34, {34, 39}},
    {38, {38, 55}},
    {39, {39, 46, 47, 98, 102, 126}},
    {44, {44, 50}},
    {45, {45, 56}},
    {56, {45, 56}},
    {52, {8, 52, 53}},
    {53, {8, 52, 53}},
    {54, {16, 54}},
    {55, {23, 38, 55}},
    {59, {30, 59}},
    {60, {25, 60}},
    {62, {9, 46, 62}},
    {63, {8, 52, 63}},
    {64, {8, 64}},
    {65, {1, 18, 65}},
    {66, {35, 45, 66}},
    {67, {25, 67}},
    {68, {36, 68}},
    {69, {3, 69}},
    {70, {8, 70}},
    {71, {24, 71}},
    {86, {71, 86, 106}},
    {99, {99, 107}},
    {105, {14}},
};

} // namespace

void TTransSettings::ResetDefaultTopics() {
    const TOBWAppConst& record = CurrentAppConst();
    for (int i = 0; i < Topics.Count(); ++i) {
        TProfilTekstu* topic = Topics.GetItem(i);
        if (i < record.TopicCount && i < MaxTopicCodes) {
            topic->Code = record.TopicCodes[static_cast<std::size_t>(i)];
            topic->Contains.reset();
            if (topic->Code >= 0 && topic->Code < 256)
                topic->Contains.set(static_cast<std::size_t>(topic->Code));
        }
        for (const TopicSubjects& entry : DefaultTopicSubjects) {
            if (entry.Code != topic->Code) continue;
            topic->Contains.reset();
            for (int subject : entry.Subjects)
                topic->Contains.set(static_cast<std::size_t>(subject));
        }
    }
}

// ---- file formats ----

namespace {

struct FormatData {
    int Type;
    const char16_t* Mask;
    const char16_t* DefaultExtension;
};

// Format ids 1-10.
const FormatData FormatTable[] = {
    {1, u"*.rtf;*.txt", u""},      {2, u"*.rtf;*.txt;*.pdf", u""},
    {3, u"*.rtf", u"rtf"},         {4, u"*.txt", u"txt"},
    {5, u"*.txt", u"txt"},         {6, u"*.doc", u"doc"},
    {7, u"*.html;*.htm", u"html"}, {8, u"*.xml", u"xml"},
    {9, u"*.pdf", u"pdf"},         {10, u"*.*", u""},
};

ByteSet formatSet(std::initializer_list<int> ids) {
    ByteSet set;
    for (int id : ids)
        set.set(static_cast<std::size_t>(id));
    return set;
}

int openFormatNameId(int type) {
    switch (type) {
    case 1:
    case 2: return 558;
    case 3: return 559;
    case 4: return 560;
    case 5: return 561;
    case 6: return 563;
    case 7: return 569;
    case 8: return 570;
    case 9: return 573;
    case 10: return 562;
    default: return 0;
    }
}

int saveFormatNameId(int type) {
    switch (type) {
    case 3: return 564;
    case 4: return 565;
    case 5: return 566;
    case 6: return 567;
    case 7: return 571;
    case 8: return 572;
    case 9: return 574;
    case 10: return 568;
    default: return 0;
    }
}

void nameFormats(TFormatyPlikow& list, int language, int (*nameId)(int)) {
    for (int i = 0; i < list.Count(); ++i) {
        TFormatPliku* format = list.GetItem(i);
        if (const int id = nameId(format->Type)) format->Name = GetGuiText(language, id);
    }
}

} // namespace

void TTransSettings::FillFormatList(TFormatyPlikow& list, const ByteSet& formats) {
    for (const FormatData& data : FormatTable) {
        if (!formats.test(static_cast<std::size_t>(data.Type))) continue;
        TFormatPliku* format = list.GetItem(list.Add());
        format->Type = data.Type;
        format->Mask = QString::fromUtf16(data.Mask);
        format->DefaultExtension = QString::fromUtf16(data.DefaultExtension);
    }
}

void TTransSettings::BuildFormatLists(int programMode) {
    const TOBWAppConst& record = CurrentAppConst();
    for (TFormatyPlikow* list : {&DocumentOpenFormats, &DocumentSaveFormats, &WebOpenFormats, &WebSaveFormats,
                                 &ExportOpenFormats, &ExportSaveFormats})
        list->Clear();
    if (programMode == ProgramModeTranslator) {
        FillFormatList(DocumentOpenFormats, record.TranslatorOpenFormats);
        FillFormatList(DocumentSaveFormats, record.TranslatorSaveFormats);
    } else if (programMode == ProgramModeFileTranslator) {
        FillFormatList(DocumentOpenFormats, record.FileTranslatorOpenFormats);
        FillFormatList(DocumentSaveFormats, record.FileTranslatorSaveFormats);
    }
    FillFormatList(WebOpenFormats, formatSet({7, 8, 10}));
    FillFormatList(WebSaveFormats, formatSet({7, 8, 10}));
    FillFormatList(ExportOpenFormats, formatSet({4, 10}));
    FillFormatList(ExportSaveFormats, formatSet({4, 10}));
}

void TTransSettings::NameFileFormats() {
    for (TFormatyPlikow* list : {&DocumentOpenFormats, &WebOpenFormats, &ExportOpenFormats})
        nameFormats(*list, GUILang, openFormatNameId);
    for (TFormatyPlikow* list : {&DocumentSaveFormats, &WebSaveFormats, &ExportSaveFormats})
        nameFormats(*list, GUILang, saveFormatNameId);
}

// ---- document names, pair names, titles ----

QString TTransSettings::GetNewDocumentName() {
    int n = std::max(NextDocumentNumber, 1);
    while (QFileInfo::exists(QStringLiteral("Document%1.rtf").arg(n)) ||
           QFileInfo::exists(QStringLiteral("Document%1%2.rtf").arg(n).arg(DefaultExt)))
        ++n;
    NextDocumentNumber = n + 1;
    return QStringLiteral("Document%1.rtf").arg(n);
}

namespace {

QString capitalised(const QString& text) {
    return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1);
}

QString languageName(int language) {
    if (!TransSettings || language < 0 || language >= SettingsLanguageCount) return QString();
    return TransSettings->Texts.LanguageNames[static_cast<std::size_t>(language)];
}

} // namespace

QString GetPairDisplayName(int pair) {
    return QStringLiteral("%1 -> %2")
        .arg(capitalised(languageName(PairSourceLanguage(pair))),
             capitalised(languageName(PairTargetLanguage(pair))));
}

QString GetPairShortName(int pair) {
    return QStringLiteral("%1>%2").arg(capitalised(languageName(PairSourceLanguage(pair)).left(3)),
                                       capitalised(languageName(PairTargetLanguage(pair)).left(3)));
}

namespace {

// The title text id of the product group, mode and pair; 0 for none.
int titleId(int productId, int programMode, int pair) {
    struct Group {
        std::initializer_list<int> Products;
        int Translator;
        int TranslatorPair; // pair that selects TranslatorForPair, 0 none
        int TranslatorForPair;
        int Plugin;
        int Dictionary;
        int DictionaryPair;
        int DictionaryForPair;
        bool FileTranslator;
    };
    static const Group Groups[] = {
        {{17, 18, 19, 32}, 71, 0, 0, 73, 72, 0, 0, true},
        {{2, 3, 6, 15, 20, 23, 27, 31}, 34, 0, 0, 1201, 1301, 2, 1302, true},
        {{4, 5, 12, 16, 22, 28, 33}, 44, 0, 0, 1202, 1303, 4, 1304, true},
        {{1, 11, 21}, 36, 6, 37, 1203, 1305, 6, 1306, true},
        {{8, 25}, 38, 8, 39, 1204, 1307, 8, 1308, true},
        {{9, 24}, 40, 10, 41, 1205, 1309, 10, 1310, true},
        {{10, 14, 26}, 52, 0, 0, 1208, 1318, 12, 1319, true},
        {{29}, 57, 0, 0, 57, 1327, 41, 1326, true},
        {{30}, 59, 0, 0, 59, 1329, 43, 1328, true},
    };
    for (const Group& group : Groups) {
        if (std::find(group.Products.begin(), group.Products.end(), productId) == group.Products.end())
            continue;
        switch (programMode) {
        case ProgramModeTranslator:
            return group.TranslatorPair && pair == group.TranslatorPair ? group.TranslatorForPair
                                                                        : group.Translator;
        case ProgramModePlugin: return group.Plugin;
        case ProgramModeDictionary:
            return group.DictionaryPair && pair == group.DictionaryPair ? group.DictionaryForPair
                                                                        : group.Dictionary;
        case ProgramModeFileTranslator: return group.FileTranslator ? 1251 : 0;
        default: return 0;
        }
    }
    return 0;
}

} // namespace

QString GetApplicationTitle(int programMode, int language, int pair, bool withVersion,
                            bool versionWithRelease) {
    const int id = titleId(CurrentProductId(), programMode, pair);
    QString title = id ? GetGuiText(language, id) : QString();
    if (withVersion) title += AppFunctions().GetVersionText(versionWithRelease);
    return title;
}

} // namespace wf
