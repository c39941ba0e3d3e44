#pragma once

// The test options window TfrmTester and the character-range dialog TfrmTesterDialog of test builds.
// TfrmTester edits the diagnostic block of the settings object and runs the batch checks (the Russian
// pronunciation list, the by-ear converter's test, the report of untranslated interface texts); the
// translate command reads its three marker edits. TfrmTesterDialog asks for the range of characters a
// test translation covers. Their texts are the tools' own Polish captions.

#include "program-ui/tester_checks.h"
#include "program-ui/tool_window_prompts.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace wf {

class TDictionariesSubset;

class TfrmTester : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTester(QWidget* parent = nullptr);
    ~TfrmTester() override;

    // The controls from the settings' diagnostic block (what showing the window does), and back.
    void LoadFromSettings();
    void StoreToSettings();

    void btnWymowaRuClick();
    void btnWymowaSprawdzClick();
    void btnStopClick();
    void btnTekstyClick();

    // The marks a test translation puts on unknown words, on symbols of prefixes and on other symbols.
    QString UnknownMark() const;
    QString PrefixMark() const;
    QString OtherMark() const;

    bool CheckRunning() const { return m_checks.Running(); }
    // The batch checks the window runs (their progress is shown in the window).
    TTesterChecks& Checks() { return m_checks; }

    // The file names the checks ask for, their closing messages and the dictionaries they use (not
    // owned); null: file dialogs, message boxes and subset 1 of the translator's pair.
    void SetPrompts(ToolWindowPrompts* prompts) { m_prompts = prompts; }

    // The items of the show-in-code list, in the order of the settings' switches.
    static const QStringList& ShowInCodeItems();

protected:
    void showEvent(QShowEvent* event) override;

public:
    void done(int result) override;

private:
    ToolWindowPrompts* m_prompts = nullptr;
    TDictionariesSubset* dictionaries() const;
    QString askOpenFile();
    QString askSaveFile();
    void showMessage(const QString& text);

    TTesterChecks m_checks;

    // ---- parts (reached from outside by their object names) ----
    QListWidget* clbPokazWKodzie = nullptr;
    QCheckBox* chbTlumaczSpec = nullptr;
    QLineEdit* edtNieznane = nullptr;
    QLineEdit* edtZaznaczSymPref = nullptr;
    QLineEdit* edtZaznaczSymInne = nullptr;
    QLineEdit* edtTylkoKomentarze = nullptr;
    QCheckBox* chbTestyPokazZwroty = nullptr;
    QCheckBox* chbOznaczAligner = nullptr;
    QPushButton* btnWymowaRu = nullptr;
    QPushButton* btnWymowaSprawdz = nullptr;
    QPushButton* btnStop = nullptr;
    QPushButton* btnTeksty = nullptr;
    QLabel* lblWymowaRu = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnuluj = nullptr;
};

class TfrmTesterDialog : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTesterDialog(QWidget* parent = nullptr);
    ~TfrmTesterDialog() override;

    // OK is enabled exactly when the trimmed "from" text is not empty, the trimmed "to" text is not empty
    // or Enter stands for it, and the two trimmed texts differ.
    void UpdateOkButton();

    // The dialog has no cancel button: however it is closed, the caller reads its fields as they are.
    // The marks are trimmed, the untranslated-text mark is not.
    QString StartMark() const;
    QString EndMark() const;
    QString UntranslatedMark() const;
    bool EndMarkAtLineEnd() const;
    bool Reinitialise() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // ---- parts (reached from outside by their object names) ----
    QLineEdit* edtZnakOd = nullptr;
    QLineEdit* edtZnakDo = nullptr;
    QLineEdit* edtZnakNieprzetlumaczone = nullptr;
    QCheckBox* chbEnterZnakDo = nullptr;
    QCheckBox* chbInicjalizuj = nullptr;
    QPushButton* btnOK = nullptr;
};

} // namespace wf
