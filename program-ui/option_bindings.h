#pragma once

// The options dialogs' controls as one declarative table: each row names a control, the option of the
// settings object it shows, how it shows it, its interface texts and when it is shown. From the rows the
// binder makes the controls (in group boxes laid out on grids), captions them in the interface language,
// shows or hides them, loads them from the settings object and saves them back in the order of the rows'
// save steps. The few controls whose loading or saving is more than a binding carry a special code, and
// the dialog's own code does those.

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <span>
#include <vector>

#include "foundation/product/gui_text_ids.h"
#include "foundation/settings/trans_options.h"

class QGridLayout;
class QWidget;

namespace wf {

class TTransSettings;

enum class TBindKind : quint8 {
    Group,         // a group box; the rows naming it as their group lie on its grid
    Label,         // a label alone over the group's width
    Check,         // a check box showing a Boolean option
    List,          // a label and a drop-down list whose item index is the option's value (-1: none)
    YesFirst,      // a label and a two-item drop-down list whose item 0 stands for the option on
    YesFirstRadio, // a radio group of two items whose item 0 stands for the option on
    Radio,         // a radio group whose item index is the option's value
    Pair,          // a label and two radio buttons: the first checked when the option is on
    Text,          // a label and a one-line edit showing a text option
    UpDown,        // a number field with arrows (1 to Maximum) and a label after it
    Font,          // a sample label and a button: the style and colour of a font option
};

// When a row is shown (a hidden control is also disabled). "Offered" languages are those of the
// settings' language pairs; the sets are the product record's first language set.
enum class TShownWhen : quint8 {
    Always,
    TranslatorMode,   // program mode 1
    ManyGuiLanguages, // more than one interface language
    English,
    German,
    French,
    Italian,
    Spanish,
    Russian,
    EnglishAndPolishSet,
    EnglishAndGerman,
    EnglishAndFrench,
    EnglishAndItalian,
    EnglishAndSpanish,
    EnglishAndPortuguese,
    GermanAndPolishSet,
    PolishSet,
    GermanSet,
};

// Where the item texts of a list or radio group come from.
enum class TItemSource : quint8 {
    TextIds,        // the interface texts of Items
    PolishTextIds,  // the Polish texts of Items, whatever the interface language
    FixedEncodings, // "Unicode (UTF-8)", "Unicode (UTF-16)", "ANSI"
    CyrillicOutput, // transcribe, transliterate with the three standards, leave Cyrillic
};

// Rows the dialog's own code loads or saves (the binder makes and captions them all the same).
enum class TSpecialBinding : quint8 {
    None,
    GuiLanguage,     // the interface-language list
    AllDictionaries, // loads UsesAllDictionaries, saves TransAllDictionaries
    UpdateCheck,     // the update-check switch and days (only with the updater present)
    UpdateDays,
    FrDifferentiateA, // saved as off while disabled
};

struct TOptionBinding {
    TBindKind Kind = TBindKind::Check;
    const char* Page = nullptr;    // object name of the page (or frame) the control lies on
    const char* Group = nullptr;   // object name of its group box; null: on the page itself
    const char* Control = nullptr; // object name of the control (Group: the group box; Pair: first button)
    // List, YesFirst, Text, Pair: the label before the control; UpDown: the label after it; Font: the
    // sample label.
    const char* Label = nullptr;
    const char* Second = nullptr;     // Pair: the second radio button
    const char16_t* Option = nullptr; // value name of the option; null for groups and labels
    TGuiText CaptionId = TGuiText::None; // the control's caption, or its label's (UpDown: the label after)
    std::vector<TGuiText> Items;         // item text ids (Pair: the two buttons' captions)
    TShownWhen Shown = TShownWhen::Always;
    int SaveStep = 0; // rows save in ascending steps, table order within a step
    TItemSource ItemSource = TItemSource::TextIds;
    bool Beside = false; // UpDown, Font: on the grid row of the row before
    int Maximum = 0;     // UpDown: the largest value (the smallest is 1)
    TSpecialBinding Special = TSpecialBinding::None;
};

// Whether a row is shown with the settings object's languages and the running program mode.
bool IsBindingShown(TShownWhen when, const TTransSettings& settings);

// The item texts of a row in the interface language.
QStringList BindingItems(const TOptionBinding& row, int language);

class TOptionBinder : public QObject {
    Q_OBJECT
public:
    // The rows stay the caller's (a static table). root holds the pages (found by object name) or is
    // the page itself.
    TOptionBinder(std::span<const TOptionBinding> rows, QWidget* root);

    // Makes every row's controls on its page or group. Pages without a layout get a vertical one.
    void Build();
    // Captions, items, visibility; labels before the controls of a page share one column width.
    void ApplyLanguage(const TTransSettings& settings);
    // Every row from the settings object; special rows go to the handler.
    void Load(const TTransSettings& settings, const std::function<void(const TOptionBinding&)>& special);
    // Every row into the settings object in save-step order; special rows go to the handler.
    void Save(TTransSettings& settings, const std::function<void(const TOptionBinding&)>& special);

    // The control (or label, group) of an object name made by Build; null when there is none.
    QWidget* Widget(const QString& name) const { return m_widgets.value(name); }
    template <typename T>
    T* Get(const char* name) const {
        return qobject_cast<T*>(Widget(QString::fromLatin1(name)));
    }
    std::span<const TOptionBinding> Rows() const { return m_rows; }
    const TOptionBinding* Row(const QString& control) const;

    // The style and colour the sample label of a font row shows (name: the sample label).
    TFontSpec SampleFont(const QString& sample) const { return m_samples.value(sample); }
    void SetSampleFont(const QString& sample, const TFontSpec& font);
signals:
    // The button of a font row was clicked.
    void fontButtonClicked(const TOptionBinding& row);

private:
    QWidget* page(const char* name) const;
    QGridLayout* grid(const char* group) const;
    void place(const TOptionBinding& row, std::size_t index);
    void showSample(const QString& sample, const TTransSettings& settings);

    std::span<const TOptionBinding> m_rows;
    QWidget* m_root;
    QHash<QString, QWidget*> m_widgets;
    QHash<QString, int> m_gridRows; // next free row of each group's grid
    QHash<QString, TFontSpec> m_samples;
    QString m_interfaceFamily;
    int m_interfaceSize = 0;
};

// The font option of a font row's option name (FontUnknown, FontNotTranslated, FontPolysemantic);
// null for any other.
TFontSpec* BoundFont(TTransOptions& options, QStringView name);
const TFontSpec* BoundFont(const TTransOptions& options, QStringView name);

} // namespace wf
