/*
 * Builds the options dialog, a page list on the left with a stack of panels on the right, and
 * moves values between its controls and the TTransSettings object. Construction creates every
 * panel once; the program mode, the offered languages and the application record then decide which
 * pages are listed and where two shared boxes sit. Showing the dialog loads the controls from the
 * settings, and confirming checks the hot keys, stores everything and closes. Cancelling stores
 * nothing. Pages are known by a number from 1 to options_page::Count, which indexes the tables
 * below and m_pages, while list rows are mapped to page numbers through m_pageNumbers.
 */
#include "program-ui/options_dialog.h"
#include "foundation/product/gui_text_ids.h"

#include "program-ui/font_style_dialog.h"
#include "program-ui/grammar_frames.h"
#include "program-ui/option_texts.h"
#include "program-ui/option_widgets.h"
#include "program-ui/options_binding_table.h"
#include "program-ui/options_keyboard_frame.h"
#include "program-ui/options_speech_frame.h"
#include "program-ui/options_page_icons.h"
#include "program-ui/profile_add_dialog.h"

#include "foundation/language/language_table.h"
#include "foundation/product/gui_texts.h"
#include "foundation/product/program_modes.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/ui/ask_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace wf {

namespace {

constexpr int ListRowHeight = 35;
constexpr int IconSize = 32;
constexpr int ListIconSize = 24;

// Page captions and help contexts, by page number (index 0 unused; grammar pages: None, see GetPageCaption).
constexpr std::array<TGuiText, options_page::Count + 1> PageCaptionIds = {
    TGuiText::None,        TGuiText::WorkMode,     TGuiText::KindOfText, TGuiText::Translation,
    TGuiText::Preferences, TGuiText::Preferences,  TGuiText::None,       TGuiText::None,
    TGuiText::None,        TGuiText::None,         TGuiText::None,       TGuiText::None,
    TGuiText::None,        TGuiText::KeyboardPage, TGuiText::HotKeyPage, TGuiText::SpeechPage};
// Unlike in the caption table, entry 0 is used here: ApplyLanguage gives it to the dialog itself,
// and the others go to the panels.
constexpr std::array<int, options_page::Count + 1> PageHelpContexts = {
    2700, 2800, 2850, 2900, 2900, 3000, 3200, 3300, 3400, 3500, 3600, 3650, 3650, 3100, 3700, 3800};
// The language of each grammar page, -1 for the others.
constexpr std::array<int, options_page::Count + 1> PageLanguages = {-1,
                                                                    -1,
                                                                    -1,
                                                                    -1,
                                                                    -1,
                                                                    -1,
                                                                    LanguageEnglish,
                                                                    LanguageGerman,
                                                                    LanguageFrench,
                                                                    LanguageItalian,
                                                                    LanguageSpanish,
                                                                    LanguageRussian,
                                                                    LanguagePolish,
                                                                    -1,
                                                                    -1,
                                                                    -1};

// Object names of the panels, by page number. The order has to agree with the other tables and
// with the fixed indexes createForm uses to fill its named panel pointers.
constexpr std::array<const char*, options_page::Count + 1> PageNames = {
    nullptr,        "pnlMode",      "pnlTopic",     "pnlTranslation", "pnlTranslationInt", "pnlSettings",
    "pnlGrammarEn", "pnlGrammarDe", "pnlGrammarFr", "pnlGrammarIt",   "pnlGrammarEs",      "pnlGrammarRu",
    "pnlGrammarPl", "pnlKeyboard",  "pnlHotkey",    "pnlSpeech"};

// Page 0 is only the placeholder slot of the tables, so it is refused although indexing with it
// would work.
bool validPage(int page) {
    return page >= 1 && page <= options_page::Count;
}

// Decides whether one page appears in the list. Pages bound to a program mode are settled by the
// switch, and the Polish grammar page asks the application record instead of the offered
// languages. Whatever falls through to the last line is looked up by its language, so a new page
// without a language needs a case of its own; otherwise -1 would be passed to HasLanguage.
bool pageListed(int page, int programMode, const TJezyki& offered, const TOBWAppConst& record) {
    const bool translator = programMode == ProgramModeTranslator;
    switch (page) {
    case options_page::WorkMode:
    case options_page::Translation:
    case options_page::Preferences:
    case options_page::Keyboard:
    case options_page::HotKey: return translator;
    case options_page::KindOfText: return true;
    case options_page::PreferencesOther:
        return programMode == ProgramModePlugin || programMode == ProgramModeFileTranslator;
    case options_page::GrammarPolish: return record.LanguageSets[0].test(LanguagePolish);
    case options_page::Speech: return translator && record.Features.test(FeatureSpeechOutput);
    default: break;
    }
    return offered.HasLanguage(PageLanguages[static_cast<std::size_t>(page)]);
}

} // namespace

// Returns the page numbers in ascending order, which is also the order of the list rows. A plugin
// with English among its offered languages gets KindOfText, PreferencesOther and the English
// grammar page, but no Translation or Keyboard page.
std::vector<int> ListedOptionPages(int programMode, const TJezyki& offeredLanguages,
                                   const TOBWAppConst& record) {
    std::vector<int> pages;
    for (int page = 1; page <= options_page::Count; ++page) {
        if (pageListed(page, programMode, offeredLanguages, record)) pages.push_back(page);
    }
    return pages;
}

TfrmOptionsTrans::TfrmOptionsTrans(TTransSettings& settings, QWidget* parent)
    : QDialog(parent), m_settings(settings) {
    setObjectName(QStringLiteral("frmOptionsTrans"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    // All controls have to exist before the listeners are added and before the two calls at the
    // end, which use them without null tests.
    createForm();

    const int mode = ProgramMode();
    if (mode == ProgramModeTranslator || mode == ProgramModePlugin || mode == ProgramModeFileTranslator) {
        // The settings keep these callbacks and may outlive the dialog. The QPointer turns null
        // when the dialog is destroyed, so a later notification does nothing instead of reaching a
        // deleted object.
        QPointer<TfrmOptionsTrans> self(this);
        m_settings.AddLoadListener([self] {
            if (self) self->ArrangeForMode();
        });
        m_settings.AddLanguageListener([self] {
            if (self) self->ApplyLanguage();
        });
    }
    // A dialog made after the settings were loaded starts captioned and arranged all the same.
    ArrangeForMode();
    // Builds the page list as well, so a page can be selected as soon as the constructor returns.
    ApplyLanguage();
}

TfrmOptionsTrans::~TfrmOptionsTrans() = default;

void TfrmOptionsTrans::createForm() {
    auto* top = new QVBoxLayout(this);
    auto* body = new QHBoxLayout();
    top->addLayout(body, 1);

    pnlList = new QWidget(this);
    pnlList->setObjectName(QStringLiteral("pnlList"));
    auto* listLayout = new QVBoxLayout(pnlList);
    listLayout->setContentsMargins(0, 0, 0, 0);
    lsbOptions = new QListWidget(pnlList);
    lsbOptions->setObjectName(QStringLiteral("lsbOptions"));
    lsbOptions->setIconSize(QSize(ListIconSize, ListIconSize));
    lsbOptions->setUniformItemSizes(true);
    lsbOptions->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listLayout->addWidget(lsbOptions);
    body->addWidget(pnlList);
    // currentRowChanged also fires when code changes the row, not just on a click. That is why
    // BuildPageList and SelectPage block the list's signals while they work on it.
    connect(lsbOptions, &QListWidget::currentRowChanged, this, [this] { lsbOptionsClick(); });

    pnlRight = new QWidget(this);
    pnlRight->setObjectName(QStringLiteral("pnlRight"));
    auto* right = new QVBoxLayout(pnlRight);
    right->setContentsMargins(0, 0, 0, 0);
    pnlTitle = new QWidget(pnlRight);
    pnlTitle->setObjectName(QStringLiteral("pnlTitle"));
    // The background role is painted only with auto fill on; without it the title bar would show
    // its parent's colour.
    pnlTitle->setAutoFillBackground(true);
    pnlTitle->setBackgroundRole(QPalette::ToolTipBase);
    pnlTitle->setForegroundRole(QPalette::ToolTipText);
    auto* title = new QHBoxLayout(pnlTitle);
    title->setContentsMargins(8, 4, 8, 4);
    imgOption = new QLabel(pnlTitle);
    imgOption->setObjectName(QStringLiteral("imgOption"));
    imgOption->setFixedSize(IconSize, IconSize);
    lblTitle = new QLabel(pnlTitle);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setForegroundRole(QPalette::ToolTipText);
    title->addWidget(imgOption);
    title->addSpacing(6);
    title->addWidget(lblTitle, 1);
    right->addWidget(pnlTitle);
    pnlOptions = new QStackedWidget(pnlRight);
    pnlOptions->setObjectName(QStringLiteral("pnlOptions"));
    right->addWidget(pnlOptions, 1);
    body->addWidget(pnlRight, 1);

    // Panels are made in page order and owned by the stack. Every page gets a panel, listed or
    // not, so later code can use m_pages for any valid page without a null test.
    for (int page = 1; page <= options_page::Count; ++page) {
        auto* panel = new QWidget(pnlOptions);
        panel->setObjectName(QString::fromLatin1(PageNames[static_cast<std::size_t>(page)]));
        m_pages[static_cast<std::size_t>(page)] = panel;
        pnlOptions->addWidget(panel);
    }
    // These pointers are second names for entries of m_pages, not further panels. Each index must
    // match the panel's position in PageNames.
    pnlMode = m_pages[1];
    pnlTopic = m_pages[2];
    pnlTranslation = m_pages[3];
    pnlTranslationInt = m_pages[4];
    pnlSettings = m_pages[5];
    pnlGrammarEn = m_pages[6];
    pnlGrammarDe = m_pages[7];
    pnlGrammarFr = m_pages[8];
    pnlGrammarIt = m_pages[9];
    pnlGrammarEs = m_pages[10];
    pnlGrammarRu = m_pages[11];
    pnlGrammarPl = m_pages[12];
    pnlKeyboard = m_pages[13];
    pnlHotkey = m_pages[14];
    pnlSpeech = m_pages[15];
    // This page starts with an empty vertical layout. ArrangeForMode casts it to QVBoxLayout and
    // moves the language and translation boxes into it for the plugin and the file translator.
    new QVBoxLayout(pnlTranslationInt);

    // The frames of their own, in this order: keyboard, Russian, Spanish, Polish, speech.
    const auto embed = [](QWidget* panel, auto* frame) {
        // The frame fills its panel without margins and is returned with its concrete type, so the
        // result can be assigned directly to the typed frame pointer.
        auto* layout = new QVBoxLayout(panel);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(frame);
        return frame;
    };
    fraKeyboard = embed(pnlKeyboard, new TfraOptionsKeyboardTemplate(m_settings, pnlKeyboard));
    fraGrammarRu = embed(pnlGrammarRu, new TfraOptionsGrammarRuTemplate(m_settings, pnlGrammarRu));
    fraGrammarEs = embed(pnlGrammarEs, new TfraOptionsGrammarEsTemplate(m_settings, pnlGrammarEs));
    fraGrammarPl = embed(pnlGrammarPl, new TfraOptionsGrammarPlTemplate(m_settings, pnlGrammarPl));
    fraSpeech = embed(pnlSpeech, new TfraOptionsSpeechTemplate(m_settings, pnlSpeech));

    createWorkModePage();
    createKindOfTextPage();
    createHotKeyPage();

    m_binder = std::make_unique<TOptionBinder>(OptionsDialogBindings(), this);
    m_binder->Build();
    connect(m_binder.get(), &TOptionBinder::fontButtonClicked, this, &TfrmOptionsTrans::btnKolorClick);
    // These names must stay in the binding table: gbxGUILang, cmbGUILang and grbInne are used
    // later without a null test, so a renamed row would crash the dialog. They can be fetched only
    // once Build has made the controls.
    gbxGUILang = m_binder->Get<QGroupBox>("gbxGUILang");
    cmbGUILang = m_binder->Get<QComboBox>("cmbGUILang");
    grbInne = m_binder->Get<QGroupBox>("grbInne");
    chbFrBezAkcentowDuze = m_binder->Get<QCheckBox>("chbFrBezAkcentowDuze");
    chbFrBezAkcentowMale = m_binder->Get<QCheckBox>("chbFrBezAkcentowMale");
    chbFrWlaczRozroznianieA = m_binder->Get<QCheckBox>("chbFrWlaczRozroznianieA");
    chbWszystkieSlowniki = m_binder->Get<QCheckBox>("chbWszystkieSlowniki");
    chbSprawdzajAktualizacje = m_binder->Get<QCheckBox>("chbSprawdzajAktualizacje");
    updSprawdzajAktualizacje = m_binder->Get<QSpinBox>("updSprawdzajAktualizacje");
    connect(chbFrBezAkcentowMale, &QCheckBox::toggled, this, [this] { chbFrBezAkcentowMaleClick(); });
    connect(chbFrBezAkcentowDuze, &QCheckBox::toggled, this, [this] { chbFrBezAkcentowDuzeClick(); });
    cmbGUILang->setIconSize(QSize(16, 16));
    // A German "you" the user picks, "du" too, is kept from then on (the first item alone would leave the
    // choice to the text); only a pick by the user counts, not the list being loaded.
    if (auto* youEnDe = m_binder->Get<QComboBox>("cmbEnZaimekYouEnDe"))
        connect(youEnDe, &QComboBox::activated, this, [this] { m_youEnDePicked = true; });

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* buttons = new QHBoxLayout(Panel2);
    buttons->setContentsMargins(0, 4, 0, 0);
    buttons->addStretch(1);
    btnZatwierdz = new QPushButton(Panel2);
    btnZatwierdz->setObjectName(QStringLiteral("btnZatwierdz"));
    // Enter confirms the dialog. Cancel has auto default switched off below, so it doesn't take
    // over the Enter key when it gets the focus.
    btnZatwierdz->setDefault(true);
    btnZatwierdz->setAutoDefault(true);
    btnAnuluj = new QPushButton(Panel2);
    btnAnuluj->setObjectName(QStringLiteral("btnAnuluj"));
    btnAnuluj->setAutoDefault(false);
    buttons->addWidget(btnZatwierdz);
    buttons->addWidget(btnAnuluj);
    top->addWidget(Panel2);
    connect(btnZatwierdz, &QPushButton::clicked, this, [this] { btnZatwierdzClick(); });
    connect(btnAnuluj, &QPushButton::clicked, this, [this] { btnAnulujClick(); });

    dlgCzcionka = new TdlgFontStyle(this);
    frmProfileAdd = new TfrmProfileAdd(m_settings, this);
    // The dialog keeps to the size its layout asks for, so the user can't resize it and it follows
    // changes of font, captions or visible boxes.
    top->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* TfrmOptionsTrans::PagePanel(int page) const {
    return validPage(page) ? m_pages[static_cast<std::size_t>(page)] : nullptr;
}

// ---- page list ----

QString TfrmOptionsTrans::GetPageCaption(int page) const {
    // An invalid number gives an empty caption. For a grammar page the caption is composed from
    // the general grammar text and the language name, for example "Grammar (German)" if those are
    // the two texts; other pages take theirs from PageCaptionIds.
    if (!validPage(page)) return QString();
    const int language = PageLanguages[static_cast<std::size_t>(page)];
    if (language >= 0) {
        return QStringLiteral("%1 (%2)").arg(
            GetGuiText(m_settings.GUILang, TGuiText::GrammarCaption).trimmed(),
            m_settings.Texts.LanguageNames[static_cast<std::size_t>(language)]);
    }
    return GetGuiText(m_settings.GUILang, PageCaptionIds[static_cast<std::size_t>(page)]).trimmed();
}

void TfrmOptionsTrans::BuildPageList() {
    // Clearing and refilling would otherwise call lsbOptionsClick in the middle of the rebuild,
    // while rows and m_pageNumbers do not yet agree.
    const QSignalBlocker block(lsbOptions);
    lsbOptions->clear();
    m_pageNumbers = ListedOptionPages(ProgramMode(), m_settings.PairLanguages, CurrentAppConst());
    int widest = 0;
    for (int page : m_pageNumbers) {
        auto* item = new QListWidgetItem(GetOptionsPageIcon(page), GetPageCaption(page), lsbOptions);
        item->setSizeHint(QSize(0, ListRowHeight));
        widest = qMax(widest, lsbOptions->fontMetrics().horizontalAdvance(item->text()));
        // With no page chosen so far, the first listed one becomes current. A later rebuild, such
        // as after a change of language, keeps the user's page.
        if (m_currentPage < 1) m_currentPage = page;
    }
    // The width fits the longest caption plus the icon, 40 pixels of spare room and both frame
    // edges: a caption of 150 pixels and a frame of 1 give 150 + 24 + 40 + 2 = 216. The horizontal
    // scroll bar is off, so a narrower list would cut captions.
    lsbOptions->setFixedWidth(widest + ListIconSize + 40 + 2 * lsbOptions->frameWidth());
    // Turns the page number back into a row: with pages 2, 4 and 6 listed and page 4 current, row
    // 1 is highlighted.
    const auto found = std::find(m_pageNumbers.begin(), m_pageNumbers.end(), m_currentPage);
    lsbOptions->setCurrentRow(found != m_pageNumbers.end() ? static_cast<int>(found - m_pageNumbers.begin())
                                                           : 0);
}

// Shows a page and brings title, icon and list row into line with it. Zero or a negative number
// means the current page, and a number above the last page changes nothing. A valid page that
// isn't listed is still shown, but then no row is highlighted.
void TfrmOptionsTrans::SelectPage(int page) {
    if (lsbOptions->count() == 0) BuildPageList();
    if (page <= 0) page = m_currentPage;
    if (!validPage(page)) return;
    imgOption->setPixmap(GetOptionsPageIcon(page).pixmap(IconSize, IconSize));
    lblTitle->setText(GetPageCaption(page));
    QWidget* panel = m_pages[static_cast<std::size_t>(page)];
    pnlOptions->setCurrentWidget(panel);
    m_currentPage = page;
    // Without the blocker, setting the row would come back here through lsbOptionsClick.
    const QSignalBlocker block(lsbOptions);
    const auto found = std::find(m_pageNumbers.begin(), m_pageNumbers.end(), page);
    if (found != m_pageNumbers.end()) {
        lsbOptions->setCurrentRow(static_cast<int>(found - m_pageNumbers.begin()));
    } else {
        lsbOptions->setCurrentRow(-1);
        lsbOptions->clearSelection();
    }
}

// Opens the dialog modally and returns only when it is closed. If it is already visible, only the
// page changes and the call returns at once. The page is selected first, so the dialog opens on
// it.
void TfrmOptionsTrans::ShowPage(int page) {
    SelectPage(page);
    if (!isVisible()) exec();
}

void TfrmOptionsTrans::lsbOptionsClick() {
    const int row = lsbOptions->currentRow();
    // The row is -1 when nothing is current, which must not be used as an index.
    if (row >= 0 && row < static_cast<int>(m_pageNumbers.size()))
        SelectPage(m_pageNumbers[static_cast<std::size_t>(row)]);
}

// ---- arrangement and captions ----

void TfrmOptionsTrans::ArrangeForMode() {
    const int mode = ProgramMode();
    chbRodzajTekstuAuto->setEnabled(mode == ProgramModeTranslator);
    const bool manyLanguages = m_settings.GuiLanguages.Count() > 1;
    const bool otherProgram = mode == ProgramModePlugin || mode == ProgramModeFileTranslator;
    // The casts here are unchecked: the three target panels must have a QVBoxLayout and grbInne a
    // QGridLayout, so a page given another kind of layout has to be changed here too.
    auto* intLayout = static_cast<QVBoxLayout*>(pnlTranslationInt->layout());
    const auto move = [](QWidget* widget, QVBoxLayout* to, int index, int stretch) {
        // Taking the widget out of its present layout first lets this run again at every load of
        // the settings, even when the widget already sits in the right place. insertWidget then
        // also makes the target panel its parent.
        if (widget->parentWidget() && widget->parentWidget()->layout())
            widget->parentWidget()->layout()->removeWidget(widget);
        to->insertWidget(index, widget, stretch);
    };
    auto* innerGrid = static_cast<QGridLayout*>(grbInne->layout());
    if (otherProgram) {
        move(gbxGUILang, intLayout, 0, 0);
        move(grbInne, intLayout, 1, 1);
        // The translation options stretch to the bottom of the page, their boxes staying at the top.
        innerGrid->setRowStretch(innerGrid->rowCount(), 1);
    } else {
        move(gbxGUILang, static_cast<QVBoxLayout*>(pnlSettings->layout()), 0, 0);
        move(grbInne, static_cast<QVBoxLayout*>(pnlTranslation->layout()), 0, 0);
    }
    // With a single interface language there is nothing to choose, so the box is hidden.
    gbxGUILang->setVisible(manyLanguages);
    gbxGUILang->setEnabled(manyLanguages);
    // Qt hides a widget when its parent changes, so the box is shown explicitly after the move.
    grbInne->setVisible(true);
}

// Brings all fonts, captions and lists up to date with the interface language. The order matters:
// the font comes before BuildPageList, which measures captions in the list's font, and the French
// accent boxes come after the binder. Control values are not loaded here.
void TfrmOptionsTrans::ApplyLanguage() {
    setProperty("helpContext", PageHelpContexts[0]);
    for (int page = 1; page <= options_page::Count; ++page)
        m_pages[static_cast<std::size_t>(page)]->setProperty(
            "helpContext", PageHelpContexts[static_cast<std::size_t>(page)]);
    QFont shown = font();
    // An empty name or a size of zero or less in the settings leaves that part of the present font
    // as it is.
    if (!m_settings.FontInterface.Name.isEmpty()) shown.setFamily(m_settings.FontInterface.Name);
    if (m_settings.FontInterface.Size > 0) shown.setPointSize(m_settings.FontInterface.Size);
    setFont(shown);
    QFont title = lblTitle->font();
    if (!m_settings.FontInterface.Name.isEmpty()) title.setFamily(m_settings.FontInterface.Name);
    // The title is 4 points larger than the rest but at least 12: a 9 point font gives 13, a 7
    // point font 11, raised to 12.
    title.setPointSize(qMax(12, shown.pointSize() + 4));
    title.setBold(true);
    lblTitle->setFont(title);
    setWindowTitle(GetGuiText(m_settings.GUILang, TGuiText::Options));
    BuildPageList();
    btnZatwierdz->setText(WithoutAccessKey(m_settings.Texts.Text(TGuiText::Apply)));
    btnAnuluj->setText(WithoutAccessKey(m_settings.Texts.Text(TGuiText::Cancel)));
    captionOwnPages();
    m_binder->ApplyLanguage(m_settings);
    updateFrenchAccents(); // the binder shows the boxes enabled; the a/à box follows the small-letter one
    // The interface languages, each by its own name with a capital initial.
    {
        const QSignalBlocker block(cmbGUILang);
        // The selection is kept by position across the refill. If the new list is too short for
        // it, nothing is selected.
        const int index = cmbGUILang->currentIndex();
        cmbGUILang->clear();
        for (int i = 0; i < m_settings.GuiLanguages.Count(); ++i) {
            const int language = m_settings.GuiLanguages.GetItem(i)->Language;
            // A name stored as "ENGLISH" is shown as "English". The language number goes along as
            // item data, and loading and saving use that number, not the position.
            QString name = LangConsts(language).NativeName.toLower();
            if (!name.isEmpty()) name[0] = name[0].toUpper();
            cmbGUILang->addItem(GetLanguageIcon(language), name, language);
        }
        cmbGUILang->setCurrentIndex(index < cmbGUILang->count() ? index : -1);
    }
    gbxGUILang->setVisible(m_settings.GuiLanguages.Count() > 1);
    gbxGUILang->setEnabled(m_settings.GuiLanguages.Count() > 1);
    dlgCzcionka->ApplyLanguage(m_settings.GUILang,
                               m_settings.Texts.OK.isEmpty() ? QStringLiteral("OK") : m_settings.Texts.OK,
                               WithoutAccessKey(m_settings.Texts.Text(TGuiText::Cancel)));
    if (validPage(m_currentPage)) lblTitle->setText(GetPageCaption(m_currentPage));
}

void TfrmOptionsTrans::arrangeFrames() {
    for (TOptionsFrame* frame :
         std::initializer_list<TOptionsFrame*>{fraKeyboard, fraSpeech, fraGrammarPl, fraGrammarEs})
        frame->ArrangeControls();
}

void TfrmOptionsTrans::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show event comes from the window system, for instance when a minimised window
    // is restored. Loading then would throw away what the user has changed but not yet confirmed.
    if (!event->spontaneous()) {
        LoadFromSettings();
        arrangeFrames();
    }
}

void TfrmOptionsTrans::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // ActivationChange arrives both on gaining and on losing activation; only the gain is of
    // interest.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) arrangeFrames();
}

// ---- loading and saving ----

void TfrmOptionsTrans::LoadFromSettings() {
    // m_loading stays set until all controls are filled, marking their changes as made by code and
    // not by the user.
    m_loading = true;
    for (TOptionsFrame* frame : std::initializer_list<TOptionsFrame*>{fraKeyboard, fraGrammarRu, fraGrammarEs,
                                                                      fraGrammarPl, fraSpeech})
        frame->LoadSettings();
    loadOwnPages();
    // The binder hands rows that need their own treatment to loadSpecial; SaveToSettings does the
    // same with saveSpecial, so such a row needs a branch in both.
    m_binder->Load(m_settings, [this](const TOptionBinding& row) { loadSpecial(row); });
    updateFrenchAccents();
    // Forgets a pick made in an earlier showing that was cancelled, so that it isn't stored with
    // the next confirmation.
    m_youEnDePicked = false;
    m_chosenGuiLanguage = m_settings.GUILang;
    // If the current language isn't in the list, findData gives -1 and the box stays without a
    // selection.
    cmbGUILang->setCurrentIndex(cmbGUILang->findData(static_cast<int>(m_settings.GUILang)));
    m_loading = false;
}

// Mirrors LoadFromSettings: the frames first, then the dialog's own pages, then the binder's rows.
// Hot keys are not checked here, so hotKeysAcceptable has to be called beforehand, as
// btnZatwierdzClick does.
void TfrmOptionsTrans::SaveToSettings() {
    m_loading = true;
    for (TOptionsFrame* frame : std::initializer_list<TOptionsFrame*>{fraKeyboard, fraGrammarRu, fraGrammarEs,
                                                                      fraGrammarPl, fraSpeech})
        frame->SaveSettings();
    saveOwnPages();
    m_binder->Save(m_settings, [this](const TOptionBinding& row) { saveSpecial(row); });
    saveHotKeys();
    // The mark is only ever set here, never cleared: confirming without a new pick leaves an
    // earlier decision in force.
    if (m_youEnDePicked) m_settings.EnPronounYouEnDeSet = true;
    // With nothing selected, the language remembered at loading remains. The choice is only noted
    // in m_chosenGuiLanguage at this step.
    if (cmbGUILang->currentIndex() >= 0) m_chosenGuiLanguage = cmbGUILang->currentData().toInt();
    m_loading = false;
}

void TfrmOptionsTrans::btnZatwierdzClick() {
    // A hot key the user entered that cannot be had keeps the dialog open; nothing is stored yet.
    if (!hotKeysAcceptable()) return;
    // Storing comes before accept, so code waiting for the dialog to close finds the new values
    // already in the settings.
    SaveToSettings();
    accept();
}

void TfrmOptionsTrans::btnAnulujClick() {
    // Changed controls need no resetting, since the next showing loads them again from the
    // settings.
    reject();
}

void TfrmOptionsTrans::message(const QString& text) {
    // Messages go through m_ask when one is set. Otherwise the dialog makes its own message box at
    // the first need and keeps it, as its child, for later messages.
    if (!m_ask) {
        if (!m_ownAsk) {
            m_ownAsk = new TfrmAskDialog(this);
            m_ownAsk->ApplyTexts();
        }
        m_ownAsk->Ask(this, text, AskKindOk, AskAlignCentre, false, false);
        return;
    }
    m_ask->AskUser(text, AskKindOk, AskAlignCentre, false, false);
}

} // namespace wf
