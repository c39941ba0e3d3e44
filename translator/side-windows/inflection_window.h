#pragma once

// TfrmInflectionGenerator: a small stay-on-top window in which the user types a word and sees its
// conjugation or declension table (three columns: the row's name, the singular and the plural form), made
// by the word-form generator from the word's grammar code in the main dictionary. Only the German generator
// is wired to it: for any other language the table stays empty. A word without a table leaves the table
// the window showed before.

#include "translator/side-windows/side_window_texts.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace wf {

// The grammar code the window builds its table from. lookup answers for a word of the main dictionary the
// codes of its subentries, each written "<code>", in order, or nothing when the word is not found. Words of
// the language's excluded list get no code; an Italian word ending in "rsi" that is not found is tried as
// its reflexive infinitive ("lavarsi" as "lavare", then "porsi" as "porre"). For French, Italian and
// Spanish a reflexive word takes "71" and a plain one "7" when such a code was collected; otherwise a plain
// word takes its first code and a reflexive one none.
QString InflectionGrammarCode(int language, const QString& word,
                              const std::function<std::optional<QString>(const QString& word)>& lookup);

class TfrmInflectionGenerator : public QWidget {
    Q_OBJECT
public:
    explicit TfrmInflectionGenerator(QWidget* parent = nullptr);

    void Open(int pair);
    void SetPair(int pair);
    void ApplyGuiTexts();
    void ApplySettings();
    // The edit's change: looks the word up and shows its table.
    void edtSlowoChange();

    // The language whose forms the window shows.
    int language() const { return Language; }
    // Makes sure the dictionaries of two languages are loaded (the settings' hook does when none is set).
    void SetDictionaryOpener(TDictionarySetOpener opener);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitColumns();

    TDictionarySetOpener OpenDictionarySet;

    int Pair = 0;
    int Language = 3; // French until the first pair
    int LookupPair = 0; // the pair whose dictionaries are asked (the reverse one when the language is its target)

    QLabel* lblSlowo = nullptr;
    QLineEdit* edtSlowo = nullptr;
    QTableWidget* sgrOdmiana = nullptr;
    QPushButton* btnZamknij = nullptr;
};

} // namespace wf
