#pragma once

// What the main window asks of the system around it: the update check, the product's default-pair flag,
// the clock of the runs' safety saves, the word processor and the printers, the application's state and
// the selection of the program in front, the HTML file to translate, and the test menu's windows and
// dictionary loading. The default implementation asks the real system; a test hands the window a set of
// its own (TfrmMain::SetSystem).

#include <QDateTime>
#include <QString>

#include <memory>

class QWidget;

namespace wf {

class RichTextView;
class TfrmTesterDialog;
class TWordProcessor;

// What the HTML file command asks of the user: the files, the pair, the output encoding and whether to
// open the result.
struct THtmlFileRequest {
    QString InputFile;
    QString OutputFile;
    quint8 Pair = 0;
    bool EncodingChosen = false;
    int Encoding = 1;
    bool OpenAfterwards = false;
};

class TMainWindowSystem {
public:
    virtual ~TMainWindowSystem() = default;

    // The update check of the first idle (the settings object's).
    virtual void CheckUpdates();
    // Whether the product offers a second tab of the default pair after a restore (the record's flag).
    virtual bool UsesDefaultPair() const;
    // The clock of the runs' safety saves.
    virtual QDateTime CurrentTime() const { return QDateTime::currentDateTime(); }
    // A new word-processor object (the office suite of the system; null when there is none).
    virtual std::unique_ptr<TWordProcessor> CreateWordProcessor();
    // Whether the system has a printer (the printers Qt lists).
    virtual bool PrintersInstalled() const;
    // Whether the program is the active one (the application's state).
    virtual bool ApplicationActive() const;
    // The selection of the program in front.
    virtual QString CopyForeignText();
    // Asks for the HTML file to translate with the HTML file dialog over the owner; false when cancelled.
    virtual bool ChooseHtmlFile(QWidget* owner, THtmlFileRequest& request);

    // ---- the test menu of test builds ----
    // The tester options and the test frequency table: true when opened here, false lets the window
    // open its own dialogs.
    virtual bool OpenTester() { return false; }
    virtual bool OpenTesterFrequency() { return false; }
    // The word frequency analysis of a tab's source.
    virtual void AnalyseFrequencies(QWidget* owner, int pair, RichTextView* edit);
    // Loads every pair's dictionaries, then the current pair's set again (-1: none), through the program's
    // opening.
    virtual void LoadAllDictionaries(int currentPair);
    // Opens a pair's dictionaries again through the program's opening.
    virtual void ReloadPairDictionaries(int pair);
    // A file chosen in the folder to use (open or save dialog with the title); empty when cancelled.
    virtual QString ChooseFolderFile(QWidget* owner, const QString& title, bool save);
    // Working mode 17: the marks dialog before the run (shown modally).
    virtual void ShowTesterDialog(TfrmTesterDialog& dialog);
};

} // namespace wf
