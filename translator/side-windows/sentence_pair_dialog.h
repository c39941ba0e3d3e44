#pragma once

// TfrmSentenceArchiveAdd, the small modal dialog through which a sentence pair enters the sentence archive
// of a direction, or one stored translation is changed. Modes: 0 a new sentence with its translation, 1 a
// new translation of a given sentence, 2 the change of a given translation. The box "also in the reverse
// direction" keeps its state from one call to the next; it is disabled in mode 2.
//
// Texts are stored in the dictionaries' internal spelling of their languages. A change whose translation
// is no longer stored (deleted meanwhile) stores nothing and the dialog ends with Cancel, so the caller
// reloads what is stored instead of trusting the edit.

#include "translator/side-windows/side_window_texts.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace wf {

class TTransSentencesDictionary;

class TfrmSentenceArchiveAdd : public QDialog {
    Q_OBJECT
public:
    static constexpr int ModeNewSentence = 0;
    static constexpr int ModeNewTranslation = 1;
    static constexpr int ModeEditTranslation = 2;

    explicit TfrmSentenceArchiveAdd(QWidget* parent = nullptr);

    // Shows the dialog modally; QDialog::Accepted (1) or QDialog::Rejected (Cancel).
    int Execute(int pair, const QString& sentence, int mode, const QString& translation);

    void ApplySettings();
    void ApplyGuiTexts();
    void SetDirection(int pair);
    // The edits' change: the add button is enabled when both edits hold text.
    void edtZdanieChange();
    // Stores what the edits hold (the add button); false when nothing could be stored.
    bool Store();

    // Makes sure the dictionaries of two languages are loaded (the settings' hook does when none is set).
    void SetDictionaryOpener(TDictionarySetOpener opener);
    // What shows the dialog modally and returns its result (QDialog::exec unless set); tests press the
    // buttons through it.
    using TModalRunner = std::function<int(TfrmSentenceArchiveAdd&)>;
    void SetModalRunner(TModalRunner runner);

private:
    TTransSentencesDictionary* archive(int source, int target);
    void openDictionaries(int source, int target);

    TDictionarySetOpener OpenDictionarySet;
    TModalRunner RunModal;

    int Pair = 0;
    int SourceLanguage = 0;
    int TargetLanguage = 0;
    int Mode = 0;
    QString OldTranslation;

    QLabel* lblZdanie = nullptr;
    QLineEdit* edtZdanie = nullptr;
    QLabel* lblTlumaczenie = nullptr;
    QLineEdit* edtTlumaczenie = nullptr;
    QCheckBox* chbDodajDoOdwrotnego = nullptr;
    QPushButton* btnDodaj = nullptr;
    QPushButton* btnAnuluj = nullptr;
};

// The sentence archive of a direction (subset 3), null when the dictionaries are not loaded.
TTransSentencesDictionary* PairSentenceArchive(int sourceLanguage, int targetLanguage);

} // namespace wf
