// Commands of the dictionary window's menus beyond the search and the list: phrases under the entry, the
// tab's current word, always on top, the interface font, the proper-names dictionaries, printing, and copying
// from the tab's dictionary panel.

#include "translator/dictionary-window/dictionary_window.h"
#include "foundation/product/gui_text_ids.h"

#include "dictionary/sets/dictionaries_subset.h"
#include "foundation/base/ask_interface.h"
#include "foundation/language/language_table.h"
#include "foundation/product/gui_texts.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/ui/ask_dialog.h"
#include "platform/ui/text_edit_view.h"
#include "translator/dictionary-window/article_copy.h"
#include "translator/dictionary-window/dict_notes.h"
#include "program-ui/trans_dialogs.h"

#include <QAction>
#include <QMenu>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace wf {

namespace {

// The word-list kinds of the proper-names dictionaries.
constexpr int KindProperNames = 13;
constexpr int KindProperNames2 = 14;

QString hintOf(QString caption) {
    caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return caption;
}

} // namespace

void TfrmExtDict::createCommandActions() {
    auto action = [this](const char* name, bool checkable = false) {
        auto* made = new QAction(this);
        made->setObjectName(QString::fromLatin1(name));
        made->setCheckable(checkable);
        addAction(made);
        return made;
    };

    actWyswietlajZwroty = action("actWyswietlajZwroty", true);
    connect(actWyswietlajZwroty, &QAction::triggered, this, [](bool checked) {
        // The next article shows them or not.
        if (TransSettings) TransSettings->ShowPhrases = checked;
    });
    actPokazujBiezaceSlowo = action("actPokazujBiezaceSlowo", true);
    connect(actPokazujBiezaceSlowo, &QAction::triggered, this, [](bool checked) {
        if (TransSettings) TransSettings->ShowCurrentWordInDictionary = checked;
    });

    actZawszeNaWierzchu = action("actZawszeNaWierzchu", true);
    connect(actZawszeNaWierzchu, &QAction::triggered, this, [](bool checked) {
        // The settings' listener puts the window on top or not.
        if (TransSettings) TransSettings->SetDictStayOnTop(checked);
    });

    actCzcionkaInterfejsu = action("actCzcionkaInterfejsu");
    connect(actCzcionkaInterfejsu, &QAction::triggered, this, &TfrmExtDict::chooseInterfaceFont);

    actDrukuj = action("actDrukuj");
    actDrukuj->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    actDrukuj->setShortcutContext(Qt::WindowShortcut);
    connect(actDrukuj, &QAction::triggered, this, &TfrmExtDict::PrintArticle);
    actUstawieniaDrukarki = action("actUstawieniaDrukarki");
    connect(actUstawieniaDrukarki, &QAction::triggered, this, &TfrmExtDict::PrinterSettings);

    // Surnames have no dictionary of their own in any product: the item stays disabled.
    actWyswietlajSlownikNazwisk = action("actWyswietlajSlownikNazwisk", true);
    actWyswietlajSlownikNazwisk->setEnabled(false);
    connect(actWyswietlajSlownikNazwisk, &QAction::triggered, this, [this](bool on) {
        if (!displayed()) return;
        displayed()->EnableKind(KindProperNames, on);
        displayed()->EnableKind(KindProperNames2, on);
        UpdateWordListScrollBar();
        FillWordList(0);
    });
    // Proper names: a shortcut only, no menu item.
    actWyswietlajSlownikNazw = action("actWyswietlajSlownikNazw", true);
    actWyswietlajSlownikNazw->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9));
    actWyswietlajSlownikNazw->setShortcutContext(Qt::WindowShortcut);
    connect(actWyswietlajSlownikNazw, &QAction::triggered, this, [this] {
        // The check follows the answer, not the click.
        actWyswietlajSlownikNazw->setChecked(!actWyswietlajSlownikNazw->isChecked());
        ToggleProperNames();
    });
    // By role from the start, whether or not the options are read after the window is made.
    applyCommandSettings();
}

void TfrmExtDict::applyCommandSettings() {
    const TTransSettings* s = TransSettings;
    actWyswietlajZwroty->setChecked(s && s->ShowPhrases);
    actPokazujBiezaceSlowo->setChecked(s && s->ShowCurrentWordInDictionary);
    actPokazujBiezaceSlowo->setVisible(!IsDictionaryProgram);
    actZawszeNaWierzchu->setChecked(s && s->DictStayOnTop);
    for (QAction* item : {actZawszeNaWierzchu, actCzcionkaInterfejsu, actDrukuj, actUstawieniaDrukarki}) {
        item->setVisible(IsDictionaryProgram);
        item->setEnabled(IsDictionaryProgram);
    }
    actWyswietlajSlownikNazwisk->setVisible(false);
    actWyswietlajSlownikNazwisk->setEnabled(false);
}

void TfrmExtDict::applyCommandTexts() {
    if (TransSettings) {
        // The window's own font is the interface font (name and size).
        QFont windowFont = font();
        const TFontSpec& spec = TransSettings->FontInterface;
        if (!spec.Name.isEmpty()) windowFont.setFamilies({spec.Name});
        if (spec.Size > 0) windowFont.setPointSize(spec.Size);
        setFont(windowFont);
    }
    for (const auto& [item, id] : {std::pair{actWyswietlajZwroty, TGuiText::ShowPhrases},
                                   {actPokazujBiezaceSlowo, TGuiText::ShowCurrentWord},
                                   {actCzcionkaInterfejsu, TGuiText::InterfaceFont},
                                   {actZawszeNaWierzchu, TGuiText::AlwaysOnTop},
                                   {actDrukuj, TGuiText::PrintCommand},
                                   {actUstawieniaDrukarki, TGuiText::PrinterSettings},
                                   {actWyswietlajSlownikNazwisk, TGuiText::Surnames}}) {
        item->setText(text(id));
        item->setToolTip(hintOf(text(id)));
    }
}

void TfrmExtDict::applyCommandLanguage() {
    // The display-dictionaries submenu shows while one of its items can be used: the user dictionary of a
    // pair that has one (the surnames item never can).
    mniWyswietlajSlowniki->menuAction()->setVisible(actWyswietlajSlownikUzytkownika->isVisible() ||
                                                    actWyswietlajSlownikNazwisk->isEnabled());
    // Proper names belong to Polish sources; they start hidden in every pair.
    const bool polish = m_source == LanguagePolish;
    actWyswietlajSlownikNazw->setEnabled(polish);
    actWyswietlajSlownikNazw->setChecked(polish && displayed() &&
                                         displayed()->IsKindEnabled(KindProperNames));
}

void TfrmExtDict::ToggleProperNames() {
    bool on = !actWyswietlajSlownikNazw->isChecked();
    if (on) {
        const QString question = text(TGuiText::ShowProperNamesQuestion);
        int answer = AskResultNo;
        if (m_ask) {
            answer = m_ask->AskUser(question, AskKindYesNo, AskAlignLeft, false, false);
        } else {
            TfrmAskDialog box(this);
            box.ApplyTexts();
            answer = box.Ask(this, question, AskKindYesNo, AskAlignLeft, false, false);
        }
        if (answer != AskResultYes) return;
    }
    actWyswietlajSlownikNazw->setChecked(on);
    if (!displayed()) return;
    displayed()->EnableKind(KindProperNames, on);
    displayed()->EnableKind(KindProperNames2, on);
    UpdateWordListScrollBar();
    FillWordList(0);
}

void TfrmExtDict::chooseInterfaceFont() {
    if (!TransSettings) return;
    TFontSpec& spec = TransSettings->FontInterface;
    QFont chosen = font();
    if (!spec.Name.isEmpty()) chosen.setFamilies({spec.Name});
    if (spec.Size > 0) chosen.setPointSize(spec.Size);
    // Without effects: only the name and size are kept.
    if (!chooseFont(chosen, false)) return;
    spec.Name = chosen.family();
    if (chosen.pointSize() > 0) spec.Size = chosen.pointSize();
    // Every window takes the font with its texts again.
    TransSettings->ApplyGuiLanguage();
}

void TfrmExtDict::showMessage(const QString& message) {
    if (m_ask) {
        m_ask->AskUser(message, AskKindOk, AskAlignLeft, false, false);
        return;
    }
    TfrmAskDialog box(this);
    box.ApplyTexts();
    box.Ask(this, message, AskKindOk, AskAlignLeft, false, false);
}

void TfrmExtDict::PrintArticle() {
    if (!desktop().PrintersInstalled()) {
        showMessage(TransSettings ? TransSettings->Texts.Text(TGuiText::NoPrinters)
                                  : text(TGuiText::NoPrinters));
        return;
    }
    const bool printEntry = !TransSettings || TransSettings->PrintEntry;
    QString note;
    if (TransSettings && TransSettings->PrintNotes && m_notes && m_pair != 0 && !CurrentHeadword.isEmpty()) {
        m_notes->SetPair(m_pair);
        note = m_notes->GetNote(CurrentHeadword);
    }
    if (!printEntry && note.isEmpty()) return;
    TdmTransDialogs& dialogs = TransDialogs();
    if (!dialogs.ExecutePrint(this)) return;
    redPrint->clear();
    if (printEntry) CopyArticleText(redPrint, Article->length(), 0);
    if (!note.isEmpty()) {
        QTextCursor end(redPrint->document());
        end.movePosition(QTextCursor::End);
        if (!redPrint->document()->isEmpty()) end.insertText(QStringLiteral("\n\n"));
        end.insertText(note);
    }
    redPrint->document()->setMetaInformation(QTextDocument::DocumentTitle, QString());
    redPrint->print(&dialogs.Printer());
}

void TfrmExtDict::PrinterSettings() {
    if (!desktop().PrintersInstalled()) {
        showMessage(TransSettings ? TransSettings->Texts.Text(TGuiText::NoPrinters)
                                  : text(TGuiText::NoPrinters));
        return;
    }
    TransDialogs().ExecutePrinterSetup(this);
}

bool TfrmExtDict::CopyArticleText(QTextEdit* source, const QList<QPair<int, int>>& hidden, QTextEdit* target,
                                  int length, int start) {
    return wf::CopyArticleText(source, hidden, redSlownikUkryty, target, length, start);
}

} // namespace wf
