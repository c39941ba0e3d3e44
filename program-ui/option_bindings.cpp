/*
 * Builds the controls of the options pages from a table of rows, captions them, and carries option
 * values between them and the settings object. TOptionBinder works in a fixed order: Build creates
 * the widgets and registers them by object name, ApplyLanguage fills in captions, list items and
 * visibility, Load puts the stored values into the controls, and Save writes them back.
 * ApplyLanguage has to run before the first Load, because a combo box has no items until then and
 * Load refuses an index it cannot show. Rows marked special go to a callback of the caller
 * instead.
 */
#include "program-ui/option_bindings.h"

#include "program-ui/option_texts.h"
#include "program-ui/option_widgets.h"

#include "foundation/language/language_table.h"
#include "foundation/product/gui_texts.h"
#include "foundation/product/product_record.h"
#include "foundation/product/program_modes.h"
#include "foundation/settings/option_table.h"
#include "foundation/settings/settings_collections.h"
#include "foundation/settings/trans_settings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace wf {

namespace {

// Grid columns of a group: label or check box, control, what follows the control; the last one takes
// the spare width so that the controls keep their own.
constexpr int LabelColumn = 0;
constexpr int ControlColumn = 1;
constexpr int AfterColumn = 2;
constexpr int ColumnCount = 3;

QString name(const char* text) {
    return QString::fromLatin1(text);
}

// The kinds whose caption label stands in the first grid column; ApplyLanguage lines up the
// controls after them. UpDown has its label behind the number, and the label of a Font row is the
// sample itself, so neither counts here.
bool labelBefore(TBindKind kind) {
    return kind == TBindKind::List || kind == TBindKind::YesFirst || kind == TBindKind::Text ||
           kind == TBindKind::Pair;
}

// The value a save writes, through the option's own setter where it has one (its change event fires).
void applyValue(TTransSettings& settings, const TOptionInfo& info, const QVariant& value) {
    // There is no default branch, so an enumerator added to OptionApply needs a case here, or its
    // options are silently not saved.
    switch (info.Apply) {
    case OptionApply::SetAutosave: settings.SetAutosave(value.toBool()); break;
    case OptionApply::SetAutosaveInterval: settings.SetAutosaveInterval(value.toInt()); break;
    case OptionApply::SetWorkMode: settings.SetWorkMode(static_cast<quint8>(value.toInt())); break;
    case OptionApply::SetToolbarTools: settings.SetToolbarTools(value.toBool()); break;
    case OptionApply::SetDictToolbarLetters: settings.SetDictToolbarLetters(value.toBool()); break;
    case OptionApply::SetDictStayOnTop: settings.SetDictStayOnTop(value.toBool()); break;
    case OptionApply::SetHotKeysActive: settings.SetHotKeysActive(value.toBool()); break;
    case OptionApply::Assign: SetOptionValue(settings, info, value); break;
    }
}

// Null for a row that names no option, such as a plain caption; Load and Save skip such rows.
const TOptionInfo* optionOf(const TOptionBinding& row) {
    return row.Option ? FindOption(QStringView(row.Option)) : nullptr;
}

} // namespace

bool IsBindingShown(TShownWhen when, const TTransSettings& settings) {
    // Two different questions are asked below: offered looks at the pair languages of the given
    // settings, so its answer can differ between settings objects, while InAppLanguageSet is not
    // given the settings at all. EnglishAndPolishSet and GermanAndPolishSet need a yes from both.
    const auto offered = [&](int language) { return settings.PairLanguages.HasLanguage(language); };
    const bool polishSet = InAppLanguageSet(LanguagePolish, 0);
    switch (when) {
    case TShownWhen::Always: return true;
    case TShownWhen::TranslatorMode: return ProgramMode() == ProgramModeTranslator;
    case TShownWhen::ManyGuiLanguages: return settings.GuiLanguages.Count() > 1;
    case TShownWhen::English: return offered(LanguageEnglish);
    case TShownWhen::German: return offered(LanguageGerman);
    case TShownWhen::French: return offered(LanguageFrench);
    case TShownWhen::Italian: return offered(LanguageItalian);
    case TShownWhen::Spanish: return offered(LanguageSpanish);
    case TShownWhen::Russian: return offered(LanguageRussian);
    case TShownWhen::EnglishAndPolishSet: return offered(LanguageEnglish) && polishSet;
    case TShownWhen::EnglishAndGerman: return offered(LanguageEnglish) && offered(LanguageGerman);
    case TShownWhen::EnglishAndFrench: return offered(LanguageEnglish) && offered(LanguageFrench);
    case TShownWhen::EnglishAndItalian: return offered(LanguageEnglish) && offered(LanguageItalian);
    case TShownWhen::EnglishAndSpanish: return offered(LanguageEnglish) && offered(LanguageSpanish);
    case TShownWhen::EnglishAndPortuguese: return offered(LanguageEnglish) && offered(LanguagePortuguese);
    case TShownWhen::GermanAndPolishSet: return offered(LanguageGerman) && polishSet;
    case TShownWhen::PolishSet: return polishSet;
    case TShownWhen::GermanSet: return InAppLanguageSet(LanguageGerman, 0);
    }
    return true;
}

// The order of the items is part of the stored format: Load and Save use the item's position as
// the value of a List or Radio row, and position 0 means yes in the YesFirst kinds. Moving or
// inserting an item changes the meaning of values already saved.
QStringList BindingItems(const TOptionBinding& row, int language) {
    QStringList items;
    switch (row.ItemSource) {
    case TItemSource::TextIds:
        for (TGuiText id : row.Items)
            items.append(OptionCaption(language, id));
        break;
    // These captions stay Polish whatever language is passed in.
    case TItemSource::PolishTextIds:
        for (TGuiText id : row.Items)
            items.append(OptionCaption(LanguagePolish, id));
        break;
    case TItemSource::FixedEncodings:
        items = {QStringLiteral("Unicode (UTF-8)"), QStringLiteral("Unicode (UTF-16)"),
                 QStringLiteral("ANSI")};
        break;
    // Gives five items: transcription at 0, transliteration by the three standards at 1 to 3, and
    // leaving the Cyrillic as it is at 4. The three in the middle share one caption, whose %s is
    // replaced by the name of the standard.
    case TItemSource::CyrillicOutput: {
        items.append(OptionCaption(language, TGuiText::Transcribe));
        const QString transliterate = OptionCaption(language, TGuiText::Transliterate);
        for (TGuiText standard : {TGuiText::StandardIso, TGuiText::StandardPn70, TGuiText::StandardPn83}) {
            QString item = transliterate;
            item.replace(QStringLiteral("%s"), GetGuiText(language, standard));
            items.append(item.trimmed());
        }
        items.append(OptionCaption(language, TGuiText::LeaveCyrillic));
        break;
    }
    }
    return items;
}

// Maps the option name of a Font row to its field. A name not listed here gives null, and Load and
// Save then pass over the row, so a new font option needs a line here as well as a row in the
// table.
TFontSpec* BoundFont(TTransOptions& options, QStringView name) {
    if (name == u"FontUnknown") return &options.FontUnknown;
    if (name == u"FontNotTranslated") return &options.FontNotTranslated;
    if (name == u"FontPolysemantic") return &options.FontPolysemantic;
    return nullptr;
}

const TFontSpec* BoundFont(const TTransOptions& options, QStringView name) {
    // The other overload merely takes an address, so casting const away to share its list of names
    // changes nothing, and the result is const again.
    return BoundFont(const_cast<TTransOptions&>(options), name);
}

// A span refers to its rows without owning them, and the click handler of a Font row keeps a row's
// address, so the table has to outlive the binder and its buttons.
TOptionBinder::TOptionBinder(std::span<const TOptionBinding> rows, QWidget* root)
    : m_rows(rows), m_root(root) {}

const TOptionBinding* TOptionBinder::Row(const QString& control) const {
    for (const TOptionBinding& row : m_rows) {
        if (name(row.Control) == control) return &row;
    }
    return nullptr;
}

QWidget* TOptionBinder::page(const char* pageName) const {
    const QString wanted = name(pageName);
    // findChild looks at descendants and not at the widget it is called on, so a root that is
    // itself the page needs this test.
    if (m_root->objectName() == wanted) return m_root;
    return m_root->findChild<QWidget*>(wanted);
}

QGridLayout* TOptionBinder::grid(const char* group) const {
    QWidget* box = Widget(name(group));
    return box ? qobject_cast<QGridLayout*>(box->layout()) : nullptr;
}

// Places the rows in table order, so a group's row has to come before the rows that lie in it. It
// creates new widgets on each call and is therefore meant to run once.
void TOptionBinder::Build() {
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        place(m_rows[i], i);
    // The pages' controls stay at the top.
    QSet<QWidget*> pages;
    // Many rows share a page. The set keeps each page once, so it gets a single stretch, added
    // below its last control.
    for (const TOptionBinding& row : m_rows) {
        if (QWidget* p = page(row.Page)) pages.insert(p);
    }
    for (QWidget* p : pages) {
        if (auto* box = qobject_cast<QVBoxLayout*>(p->layout())) box->addStretch(1);
    }
}

// Creates the widgets of one row and puts them either into the grid of its group or, for a row
// without a group, at the end of the page's vertical layout. The index is needed to look ahead at
// the next row.
void TOptionBinder::place(const TOptionBinding& row, std::size_t index) {
    QWidget* host = row.Group ? Widget(name(row.Group)) : page(row.Page);
    Q_ASSERT_X(host, "TOptionBinder", "a row's page or group must exist before the row");
    if (!host) return;
    QGridLayout* hostGrid = row.Group ? grid(row.Group) : nullptr;
    QVBoxLayout* pageLayout = nullptr;
    if (!hostGrid) {
        pageLayout = qobject_cast<QVBoxLayout*>(host->layout());
        // The first row on a page without a layout creates it; later rows find it above.
        if (!pageLayout) pageLayout = new QVBoxLayout(host);
    }
    // A wide control normally spans the three columns. When the next row shares its line, it keeps
    // to the first column and leaves the other two free. UpDown and Font rows fit there, as they
    // put nothing into the label column.
    const bool nextBeside = index + 1 < m_rows.size() && m_rows[index + 1].Beside;
    const QString groupName = row.Group ? name(row.Group) : QString();
    int gridRow = hostGrid ? m_gridRows.value(groupName) : 0;
    // After a check box on grid row 3 the counter holds 4. A Beside row reads 4, steps back to 3,
    // and the end of this method writes 4 again, so the following row starts on a fresh line.
    if (row.Beside && gridRow > 0) --gridRow; // on the row of the row before
    // Registers a widget under its object name, which later rows use to find their group and the
    // other methods to find their controls. Names must be unique across the table, since a second
    // widget of the same name would take the place of the first.
    const auto remember = [&](QWidget* widget, const char* objectName) {
        widget->setObjectName(name(objectName));
        m_widgets.insert(widget->objectName(), widget);
    };
    // A whole-width control of the grid, or a control of its own on the page.
    const auto addWide = [&](QWidget* widget) {
        if (hostGrid) {
            hostGrid->addWidget(widget, gridRow, LabelColumn, 1, nextBeside ? 1 : ColumnCount);
        } else {
            pageLayout->addWidget(widget);
        }
    };
    // Label, control and what follows on one row.
    const auto addRow = [&](QWidget* label, QWidget* control, QWidget* after) {
        if (hostGrid) {
            if (label) hostGrid->addWidget(label, gridRow, LabelColumn);
            if (control) hostGrid->addWidget(control, gridRow, ControlColumn);
            if (after) hostGrid->addWidget(after, gridRow, AfterColumn);
            return;
        }
        // Outside a grid the parts share a line of their own, and the stretch at its end keeps
        // them together at the left.
        auto* line = new QHBoxLayout();
        for (QWidget* w : {label, control, after}) {
            if (w) line->addWidget(w);
        }
        line->addStretch(1);
        pageLayout->addLayout(line);
    };

    switch (row.Kind) {
    case TBindKind::Group: {
        auto* box = new QGroupBox(host);
        remember(box, row.Control);
        auto* layout = new QGridLayout(box);
        // The columns in use are 0 to 2; column 3 stays empty and takes the spare width, so the
        // controls are not pulled apart.
        layout->setColumnStretch(ColumnCount, 1);
        layout->setHorizontalSpacing(8);
        layout->setVerticalSpacing(4);
        addWide(box);
        break;
    }
    case TBindKind::Label: {
        auto* label = new QLabel(host);
        label->setWordWrap(true);
        remember(label, row.Control);
        addWide(label);
        break;
    }
    case TBindKind::Check: {
        auto* check = new QCheckBox(host);
        remember(check, row.Control);
        addWide(check);
        break;
    }
    case TBindKind::List:
    case TBindKind::YesFirst: {
        auto* label = new QLabel(host);
        remember(label, row.Label);
        auto* combo = new QComboBox(host);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        remember(combo, row.Control);
        // The buddy lets the access key in the label's caption move the focus to the combo box.
        label->setBuddy(combo);
        addRow(label, combo, nullptr);
        break;
    }
    // Both kinds build the same widget. They differ in how Load and Save translate the value: a
    // yes or no for the first, the item's position for the second.
    case TBindKind::YesFirstRadio:
    case TBindKind::Radio: {
        auto* group = new TRadioGroup(host);
        remember(group, row.Control);
        addWide(group);
        break;
    }
    case TBindKind::Pair: {
        auto* label = new QLabel(host);
        remember(label, row.Label);
        auto* first = new QRadioButton(host);
        remember(first, row.Control);
        auto* second = new QRadioButton(host);
        remember(second, row.Second);
        // Radio buttons with the same parent exclude one another by default. A button group per
        // pair keeps several pairs in one box independent.
        auto* buttons = new QButtonGroup(host);
        buttons->addButton(first);
        buttons->addButton(second);
        addRow(label, first, second);
        break;
    }
    case TBindKind::Text: {
        auto* label = new QLabel(host);
        remember(label, row.Label);
        auto* edit = new QLineEdit(host);
        remember(edit, row.Control);
        label->setBuddy(edit);
        addRow(label, edit, nullptr);
        break;
    }
    case TBindKind::UpDown: {
        auto* spin = new QSpinBox(host);
        // The spin box starts at 1 and pulls a smaller loaded value up to it. A row without a
        // positive maximum gets the range 1 to 1.
        spin->setRange(1, qMax(1, row.Maximum));
        remember(spin, row.Control);
        auto* after = new QLabel(host);
        remember(after, row.Label);
        addRow(nullptr, spin, after);
        break;
    }
    case TBindKind::Font: {
        auto* sample = new QLabel(host);
        // A label normally lets its parent's background show through; filling it makes the white
        // of the palette visible.
        sample->setAutoFillBackground(true);
        sample->setFrameShape(QFrame::StyledPanel);
        QPalette palette = sample->palette();
        palette.setColor(QPalette::Window, Qt::white);
        sample->setPalette(palette);
        remember(sample, row.Label);
        auto* button = new QToolButton(host);
        button->setText(QStringLiteral("…"));
        remember(button, row.Control);
        const TOptionBinding* bound = &row;
        QObject::connect(button, &QToolButton::clicked, host,
                         [this, bound] { emit fontButtonClicked(*bound); });
        addRow(nullptr, sample, button);
        break;
    }
    }
    if (hostGrid) m_gridRows[groupName] = gridRow + 1;
}

// Can be called again whenever the interface language or font changes, since it keeps the
// selections of the combo boxes. After the captions it settles which rows are shown, and last it
// aligns the columns, which depends on both.
void TOptionBinder::ApplyLanguage(const TTransSettings& settings) {
    const int language = settings.GUILang;
    // Kept because SetSampleFont gets no settings object. They have to be set before the loop,
    // where showSample already draws with them.
    m_interfaceFamily = settings.FontInterface.Name;
    m_interfaceSize = settings.FontInterface.Size;
    for (const TOptionBinding& row : m_rows) {
        const QString control = name(row.Control);
        QWidget* widget = Widget(control);
        if (!widget) continue;
        const QString text = OptionCaption(language, row.CaptionId);
        switch (row.Kind) {
        case TBindKind::Group: static_cast<QGroupBox*>(widget)->setTitle(text); break;
        case TBindKind::Label: static_cast<QLabel*>(widget)->setText(text); break;
        case TBindKind::Check: static_cast<QCheckBox*>(widget)->setText(text); break;
        case TBindKind::List:
        case TBindKind::YesFirst: {
            Get<QLabel>(row.Label)->setText(text);
            auto* combo = static_cast<QComboBox*>(widget);
            const int index = combo->currentIndex();
            const QStringList items = BindingItems(row, language);
            // With an equal count the items are renamed in place and the selection is not
            // disturbed. Otherwise the list is rebuilt: clear drops the selection, which is why
            // the index was read before, and addItems on an empty box selects item 0, so the index
            // is set again even when it is -1.
            if (combo->count() == items.size()) {
                for (int i = 0; i < items.size(); ++i)
                    combo->setItemText(i, items[i]);
            } else {
                combo->clear();
                combo->addItems(items);
                combo->setCurrentIndex(index < items.size() ? index : -1);
            }
            break;
        }
        case TBindKind::YesFirstRadio:
        case TBindKind::Radio: {
            auto* group = static_cast<TRadioGroup*>(widget);
            group->setTitle(text);
            group->SetItems(BindingItems(row, language));
            break;
        }
        case TBindKind::Pair: {
            Get<QLabel>(row.Label)->setText(text);
            const QStringList items = BindingItems(row, language);
            // value gives an empty text, not an access past the end, when the row has fewer than
            // two items.
            static_cast<QRadioButton*>(widget)->setText(items.value(0));
            Get<QRadioButton>(row.Second)->setText(items.value(1));
            break;
        }
        case TBindKind::Text: Get<QLabel>(row.Label)->setText(text); break;
        case TBindKind::UpDown: Get<QLabel>(row.Label)->setText(text); break;
        case TBindKind::Font: {
            // The caption is the text of the sample itself, so it is drawn again with its kept
            // style and the current interface font.
            Get<QLabel>(row.Label)->setText(GetGuiText(language, row.CaptionId));
            widget->setToolTip(OptionCaption(language, TGuiText::Font));
            showSample(name(row.Label), settings);
            break;
        }
        }
        const bool shown = IsBindingShown(row.Shown, settings);
        // A row has up to three named widgets, and they are shown or hidden together. Names a row
        // does not use are null and skipped.
        for (const char* part : {row.Control, row.Label, row.Second}) {
            if (QWidget* w = part ? Widget(name(part)) : nullptr) {
                w->setVisible(shown);
                w->setEnabled(shown);
            }
        }
    }
    // The controls after labels start at one left position on each page (the page a group lies on now:
    // the options dialog moves some groups to another page in some programs).
    QHash<const QWidget*, int> widest;
    // Asks for the parent of the group box at this moment and not for the row's Page, which still
    // names the page the group was built on.
    const auto pageOf = [this](const TOptionBinding& row) -> const QWidget* {
        const QWidget* box = Widget(name(row.Group));
        return box ? box->parentWidget() : nullptr;
    };
    // Finds the widest visible label per page, so that a hidden long caption does not push the
    // controls to the right. Two groups on a page with labels of 80 and 120 pixels both get a
    // first column of at least 120.
    for (const TOptionBinding& row : m_rows) {
        if (!labelBefore(row.Kind) || !row.Group) continue;
        const QWidget* label = Widget(name(row.Label));
        if (label && IsBindingShown(row.Shown, settings))
            widest[pageOf(row)] = qMax(widest.value(pageOf(row)), label->sizeHint().width());
    }
    // Hidden rows are included here, and a page without a visible label gets 0, which clears a
    // width left by an earlier call.
    for (const TOptionBinding& row : m_rows) {
        if (!labelBefore(row.Kind) || !row.Group) continue;
        if (QGridLayout* layout = grid(row.Group))
            layout->setColumnMinimumWidth(LabelColumn, widest.value(pageOf(row)));
    }
}

// Fills the controls from the settings. Special rows go to the callback, or are passed over when
// it is empty, and rows without a widget or a known option are skipped. Visibility is not looked
// at, so hidden controls receive their values too.
void TOptionBinder::Load(const TTransSettings& settings,
                         const std::function<void(const TOptionBinding&)>& special) {
    for (const TOptionBinding& row : m_rows) {
        if (row.Special != TSpecialBinding::None) {
            if (special) special(row);
            continue;
        }
        QWidget* widget = Widget(name(row.Control));
        if (!widget) continue;
        if (row.Kind == TBindKind::Font) {
            const TFontSpec* font = BoundFont(settings, QStringView(row.Option));
            if (font) SetSampleFont(name(row.Label), *font);
            continue;
        }
        const TOptionInfo* info = optionOf(row);
        if (!info) continue;
        const QVariant value = OptionValue(settings, *info);
        switch (row.Kind) {
        case TBindKind::Check: static_cast<QCheckBox*>(widget)->setChecked(value.toBool()); break;
        case TBindKind::List: {
            auto* combo = static_cast<QComboBox*>(widget);
            const int index = value.toInt();
            // An index outside the list leaves the box without a selection: a stored 5 with three
            // items becomes -1.
            combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
            break;
        }
        case TBindKind::YesFirst:
            // Item 0 is the yes, so true selects 0 and false 1; Save turns this back by comparing
            // with 0.
            static_cast<QComboBox*>(widget)->setCurrentIndex(value.toBool() ? 0 : 1);
            break;
        case TBindKind::YesFirstRadio:
            static_cast<TRadioGroup*>(widget)->SetItemIndex(value.toBool() ? 0 : 1);
            break;
        case TBindKind::Radio: static_cast<TRadioGroup*>(widget)->SetItemIndex(value.toInt()); break;
        case TBindKind::Pair:
            static_cast<QRadioButton*>(widget)->setChecked(value.toBool());
            // The checked button of an exclusive group cannot be unchecked directly. A false value
            // therefore takes effect by checking the second button, which releases the first.
            Get<QRadioButton>(row.Second)->setChecked(!value.toBool());
            break;
        case TBindKind::Text: static_cast<QLineEdit*>(widget)->setText(value.toString()); break;
        case TBindKind::UpDown: static_cast<QSpinBox*>(widget)->setValue(value.toInt()); break;
        case TBindKind::Group:
        case TBindKind::Label:
        case TBindKind::Font: break;
        }
    }
}

// Writes the controls back in the order of SaveStep, which matters because some options go through
// setters that fire change events. As in Load, hidden rows take part, special rows go to the
// callback, and rows without a widget or option are skipped.
void TOptionBinder::Save(TTransSettings& settings,
                         const std::function<void(const TOptionBinding&)>& special) {
    std::vector<const TOptionBinding*> order;
    for (const TOptionBinding& row : m_rows)
        order.push_back(&row);
    // Sorts pointers, so the table itself keeps its order, which place depends on. The sort is
    // stable: rows with steps 1, 0, 1 are saved as second, first, third.
    std::stable_sort(order.begin(), order.end(), [](const TOptionBinding* a, const TOptionBinding* b) {
        return a->SaveStep < b->SaveStep;
    });
    for (const TOptionBinding* row : order) {
        if (row->Special != TSpecialBinding::None) {
            if (special) special(*row);
            continue;
        }
        QWidget* widget = Widget(name(row->Control));
        if (!widget) continue;
        if (row->Kind == TBindKind::Font) {
            // Asks for style and colour alone, the two parts SetSampleFont keeps. The sample is
            // drawn in the interface font, so its family and size say nothing about the option.
            if (TFontSpec* font = BoundFont(settings, QStringView(row->Option)))
                AssignFontParts(*font, SampleFont(name(row->Label)), FontPartStyle | FontPartColour);
            continue;
        }
        const TOptionInfo* info = optionOf(*row);
        if (!info) continue;
        QVariant value;
        switch (row->Kind) {
        case TBindKind::Check: value = static_cast<QCheckBox*>(widget)->isChecked(); break;
        case TBindKind::List: value = static_cast<QComboBox*>(widget)->currentIndex(); break;
        case TBindKind::YesFirst: value = static_cast<QComboBox*>(widget)->currentIndex() == 0; break;
        case TBindKind::YesFirstRadio: value = static_cast<TRadioGroup*>(widget)->ItemIndex() == 0; break;
        case TBindKind::Radio: value = static_cast<TRadioGroup*>(widget)->ItemIndex(); break;
        // The second button is not read, because the pair is exclusive and the first one already
        // tells the value.
        case TBindKind::Pair: value = static_cast<QRadioButton*>(widget)->isChecked(); break;
        case TBindKind::Text: value = static_cast<QLineEdit*>(widget)->text(); break;
        case TBindKind::UpDown: value = static_cast<QSpinBox*>(widget)->value(); break;
        // Inside the switch, continue moves on to the next row, so these kinds do not reach
        // applyValue with an empty value.
        case TBindKind::Group:
        case TBindKind::Label:
        case TBindKind::Font: continue;
        }
        applyValue(settings, *info, value);
    }
}

// Remembers style and colour under the sample's name and redraws the label with them. The values
// are kept before the label is looked up, so they are there for Save even when no label exists.
void TOptionBinder::SetSampleFont(const QString& sample, const TFontSpec& font) {
    TFontSpec& kept = m_samples[sample];
    kept.Style = font.Style;
    kept.Colour = font.Colour;
    auto* label = qobject_cast<QLabel*>(Widget(sample));
    if (!label) return;
    QFont shown = label->font();
    if (!m_interfaceFamily.isEmpty()) shown.setFamily(m_interfaceFamily);
    if (m_interfaceSize > 0) shown.setPointSize(m_interfaceSize);
    // Each flag is set or cleared explicitly, because the font comes from the label and may still
    // carry the previous style.
    shown.setBold(kept.Style & fsBold);
    shown.setItalic(kept.Style & fsItalic);
    shown.setUnderline(kept.Style & fsUnderline);
    shown.setStrikeOut(kept.Style & fsStrikeOut);
    label->setFont(shown);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColourOf(kept.Colour));
    palette.setColor(QPalette::Window, Qt::white);
    label->setPalette(palette);
}

void TOptionBinder::showSample(const QString& sample, const TTransSettings&) {
    // value returns a copy, so SetSampleFont can write to the same entry while reading it. A
    // sample not set yet is drawn with a default TFontSpec.
    SetSampleFont(sample, m_samples.value(sample));
}

} // namespace wf
