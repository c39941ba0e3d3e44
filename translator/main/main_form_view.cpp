// The main window's format bar and font commands, the view switches of the current tab (layout, sentence
// and word matching, the dictionary panel, automatic correction, hints) and the dictionary command that
// opens the dictionary window at the selected text.

#include "foundation/language/language_table.h"
#include "foundation/product/gui_texts.h"
#include "foundation/product/language_pairs.h"
#include "foundation/product/product_record.h"
#include "foundation/product/program_modes.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/ui/rich_text_routines.h"
#include "translator/dictionary-window/dictionary_window_interface.h"
#include "program-ui/interface_texts.h"
#include "translator/main/main_form.h"
#include "translator/main/translation_window.h"
#include "program-ui/options_page_icons.h"
#include "program-ui/trans_images.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDialog>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>
#include <QToolButton>

#include <cmath>

namespace wf {

namespace {

// The format bar's controls carry their tag in this property.
constexpr const char* kFormatTag = "formatTag";
// One indent step of the indent buttons, in points.
constexpr double kIndentStepPoints = 20.0;

// A small picture for a format button whose theme icon is missing: a letter in the button's style or a
// few lines for the paragraph buttons.
QIcon drawnFormatIcon(int tag) {
    // The picture starts transparent, so just the strokes show on the button. Tags 2 to 4 return
    // early with a letter; the other tags draw four rows of lines, and 9 and 10 add an arrow on
    // top.
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0x30, 0x30, 0x30);
    if (tag >= 2 && tag <= 4) {
        QFont font(QStringLiteral("Serif"));
        font.setPixelSize(14);
        font.setBold(tag == 2);
        font.setItalic(tag == 3);
        font.setUnderline(tag == 4);
        painter.setFont(font);
        painter.setPen(ink);
        const QString letter = tag == 2   ? QStringLiteral("B")
                               : tag == 3 ? QStringLiteral("I")
                                          : QStringLiteral("U");
        painter.drawText(picture.rect(), Qt::AlignCenter, letter);
        return QIcon(picture);
    }
    painter.setPen(QPen(ink, 1.4));
    const int rows[] = {3, 6, 9, 12};
    for (int i = 0; i < 4; ++i) {
        const int y = rows[i];
        // Rows alternate between 12 and 8 pixels, like the ragged lines of a paragraph. For tag 6
        // that means 2 to 14 and then 4 to 12, both centred on 8; for tag 7 it means 2 to 14 and
        // then 6 to 14, flush right.
        const int full = i % 2 == 0 ? 12 : 8;
        switch (tag) {
        case 5: painter.drawLine(QPointF(2, y), QPointF(2 + full, y)); break;
        case 6: painter.drawLine(QPointF(8 - full / 2.0, y), QPointF(8 + full / 2.0, y)); break;
        case 7: painter.drawLine(QPointF(14 - full, y), QPointF(14, y)); break;
        case 8:
            painter.drawEllipse(QPointF(3, y), 1, 1);
            painter.drawLine(QPointF(6, y), QPointF(14, y));
            break;
        // The indent pictures (9 and 10) keep the first and last rows full and start the two
        // middle rows at 7, which leaves the left side free for the arrow.
        default: painter.drawLine(QPointF(i == 0 || i == 3 ? 2 : 7, y), QPointF(14, y)); break;
        }
    }
    if (tag == 9 || tag == 10) {
        // An arrow pointing the way the indent goes.
        QPolygonF arrow;
        // The tip is the middle point: at x = 5 it points right for the larger indent, at x = 2
        // left for the smaller one. Both arrows stay left of the shortened rows.
        if (tag == 10)
            arrow << QPointF(2, 5) << QPointF(5, 7.5) << QPointF(2, 10);
        else
            arrow << QPointF(5, 5) << QPointF(2, 7.5) << QPointF(5, 10);
        painter.setBrush(ink);
        painter.drawPolygon(arrow);
    }
    return QIcon(picture);
}

// The tag is used as an index without a check, so it must lie between 0 and 10; the buttons pass 2
// to 10. The drawn picture is made on each call, also when the theme has the icon, because it is
// passed as the fallback argument.
QIcon formatIcon(int tag) {
    // Tags 0 and 1 belong to the font and size boxes, which have no icon; their empty names keep
    // each other name at the index equal to its tag.
    static const char* const names[] = {"",
                                        "",
                                        "format-text-bold",
                                        "format-text-italic",
                                        "format-text-underline",
                                        "format-justify-left",
                                        "format-justify-center",
                                        "format-justify-right",
                                        "format-list-unordered",
                                        "format-indent-less",
                                        "format-indent-more"};
    return QIcon::fromTheme(QString::fromLatin1(names[tag]), drawnFormatIcon(tag));
}

// A size the size box holds: a positive number of points, or 0 when the text is none.
double sizeFromText(const QString& text) {
    bool ok = false;
    const double size = text.trimmed().toDouble(&ok); // QString::toDouble reads the C locale only
    if (!ok || !std::isfinite(size) || size <= 0 || size > 1638) return 0;
    return size;
}

// An empty name or a size of 0 leaves the base font's own value in place. The four style bits are
// different: they overwrite the base, so a cleared bit switches the style off even if the base has
// it.
QFont fontFromSpec(const TFontSpec& spec, const QFont& base) {
    QFont font = base;
    if (!spec.Name.isEmpty()) font.setFamilies({spec.Name});
    if (spec.Size > 0) font.setPointSize(spec.Size);
    font.setBold(spec.Style & fsBold);
    font.setItalic(spec.Style & fsItalic);
    font.setUnderline(spec.Style & fsUnderline);
    font.setStrikeOut(spec.Style & fsStrikeOut);
    return font;
}

// The reverse of fontFromSpec. The stored style is replaced as a whole.
void specFromFont(TFontSpec& spec, const QFont& font) {
    spec.Name = font.family();
    // pointSize is -1 for a font set in pixels; the stored size then stays as it was.
    if (font.pointSize() > 0) spec.Size = font.pointSize();
    quint8 style = 0;
    if (font.bold()) style |= fsBold;
    if (font.italic()) style |= fsItalic;
    if (font.underline()) style |= fsUnderline;
    if (font.strikeOut()) style |= fsStrikeOut;
    spec.Style = style;
}

// Bullets on or off for the blocks of the cursor's selection.
void setBullets(QTextCursor& cursor, bool on) {
    if (on) {
        // When the cursor already stands in a list, of whatever style, nothing is created, so
        // switching on twice does not nest or restyle it.
        if (!cursor.currentList()) cursor.createList(QTextListFormat::ListDisc);
        return;
    }
    QTextDocument* document = cursor.document();
    // Without a selection the start and the end are the same position, so the loop below handles
    // exactly the cursor's block.
    QTextBlock block = document->findBlock(cursor.selectionStart());
    const QTextBlock last = document->findBlock(cursor.selectionEnd());
    while (block.isValid()) {
        if (QTextList* list = block.textList()) {
            // QTextList::remove turns the list's indent into an indent of the block, so the text
            // would stay shifted; the indent is set to 0 for that reason.
            list->remove(block);
            QTextCursor at(block);
            // Read after the removal: a format taken earlier would still refer to the list, and
            // setting it would put the block back in.
            QTextBlockFormat format = block.blockFormat();
            format.setIndent(0);
            at.setBlockFormat(format);
        }
        // Tested after the work on the block, so the last block of the selection is included. The
        // same order is used for the indents in applyFormat.
        if (block == last) break;
        block = block.next();
    }
}

// Applies one control of the format bar to the cursor's selection (whole: every character of the
// document and its default font too).
void applyFormat(QTextEdit& editor, QTextCursor cursor, int tag, const QString& fontName, double size,
                 bool down, bool whole) {
    // Tags 0 to 4 change characters and tags 5 to 10 change paragraphs, each through its own
    // switch. The formats hold just the property being changed and are merged, so the selection's
    // other formatting survives. The cursor is a copy: selecting the whole document with it does
    // not move the user's own selection.
    QTextCharFormat character;
    bool characterChange = true;
    switch (tag) {
    case 0:
        if (fontName.isEmpty()) return;
        character.setFontFamilies({fontName});
        break;
    case 1: character.setFontPointSize(size); break;
    case 2: character.setFontWeight(down ? QFont::Bold : QFont::Normal); break;
    case 3: character.setFontItalic(down); break;
    case 4: character.setFontUnderline(down); break;
    default: characterChange = false; break;
    }
    if (whole) {
        cursor.select(QTextCursor::Document);
        if (characterChange) {
            // The default font is changed along with the characters because it serves whatever
            // text carries no format of its own, and because FormatChange copies it from the left
            // sentence pane to the right one.
            QFont font = editor.document()->defaultFont();
            if (tag == 0) font.setFamilies({fontName});
            if (tag == 1) font.setPointSizeF(size);
            if (tag == 2) font.setBold(down);
            if (tag == 3) font.setItalic(down);
            if (tag == 4) font.setUnderline(down);
            editor.document()->setDefaultFont(font);
        }
    }
    if (characterChange) {
        // With nothing selected there is no text to change, so the format goes to the editor's
        // current format and applies to what is typed next at the cursor.
        if (whole || cursor.hasSelection())
            cursor.mergeCharFormat(character);
        else
            editor.mergeCurrentCharFormat(character);
        return;
    }
    QTextBlockFormat paragraph;
    switch (tag) {
    // AlignAbsolute keeps left meaning the left edge. Without it Qt mirrors left and right in
    // paragraphs that run from right to left.
    case 5: paragraph.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute); break;
    case 6: paragraph.setAlignment(Qt::AlignHCenter); break;
    case 7: paragraph.setAlignment(Qt::AlignRight | Qt::AlignAbsolute); break;
    case 8: setBullets(cursor, down); return;
    case 9:
    case 10: {
        // Margins are in pixels, so the step is converted from points: at 96 dots per inch, 20 *
        // 96 / 72 is about 26.7.
        const double step = kIndentStepPoints * editor.logicalDpiX() / 72.0;
        QTextDocument* document = editor.document();
        QTextBlock block = document->findBlock(cursor.selectionStart());
        const QTextBlock last = document->findBlock(cursor.selectionEnd());
        while (block.isValid()) {
            QTextCursor at(block);
            QTextBlockFormat format = block.blockFormat();
            // Each block is changed from its own margin, so paragraphs with different indents keep
            // their differences until one reaches 0. At a step of 26.7 a margin of 30 goes to 3.3
            // and then to 0, not below.
            format.setLeftMargin(std::max(0.0, format.leftMargin() + (tag == 10 ? step : -step)));
            at.setBlockFormat(format);
            if (block == last) break;
            block = block.next();
        }
        return;
    }
    default: return;
    }
    // Reached by the three alignments alone; the other tags have returned by now.
    cursor.mergeBlockFormat(paragraph);
}

// The active editor of a tab (the source when none was entered yet).
QTextEdit* activeEditorOf(TfraTranslationWindow& frame) {
    // Any index other than TargetEditor yields the source editor.
    return frame.activeEditorIndex() == TfraTranslationWindow::TargetEditor ? frame.targetEditor()
                                                                            : frame.sourceEditor();
}

} // namespace

// ---- the format bar ----

void TfrmMain::createFormatBar() {
    // The options dialog's language lists show the flags of the shared pictures.
    SetLanguageIconSource([](int language) {
        // The function is kept and asked later for each language, so it must not depend on this
        // window; it captures nothing and reads the shared pictures.
        return TdmTrans::Image(TdmTrans::StandardImages(), TdmTrans::GetLanguageStandardIconIndex(language));
    });
    // When the bar runs short of room the font box gives way, never the pair names.
    cmbLanguagePair->setSizePolicy(QSizePolicy::Fixed, cmbLanguagePair->sizePolicy().verticalPolicy());
    // Everything added to the toolbar here, separators included, is also recorded in
    // m_formatBarActions. A widget in a QToolBar is shown and hidden through its action, so
    // ShowFormatToolbar could not hide an item left out of this list.
    m_formatBarActions.append(tbrLanguagePair->addSeparator());
    cmbCzcionka = new QFontComboBox(tbrLanguagePair);
    cmbCzcionka->setObjectName(QStringLiteral("cmbCzcionka"));
    cmbCzcionka->setProperty(kFormatTag, 0);
    // The Tab key passes the box by; it takes the focus on a click, and FormatChange hands the
    // focus back to the editor afterwards.
    cmbCzcionka->setFocusPolicy(Qt::ClickFocus);
    cmbCzcionka->setMaximumWidth(170);
    cmbCzcionka->setMinimumContentsLength(6);
    cmbCzcionka->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // activated comes from a choice by the user and not from setCurrentIndex, so UpdateFormatBar
    // can set the box without formatting any text.
    connect(cmbCzcionka, &QComboBox::activated, this, [this] { FormatChange(0); });
    m_formatBarActions.append(tbrLanguagePair->addWidget(cmbCzcionka));

    cmbCzcionkaRozmiar = new QComboBox(tbrLanguagePair);
    cmbCzcionkaRozmiar->setObjectName(QStringLiteral("cmbCzcionkaRozmiar"));
    cmbCzcionkaRozmiar->setProperty(kFormatTag, 1);
    cmbCzcionkaRozmiar->setEditable(true);
    // Typed sizes are used but not added to the list, which keeps its fixed entries.
    cmbCzcionkaRozmiar->setInsertPolicy(QComboBox::NoInsert);
    cmbCzcionkaRozmiar->setFocusPolicy(Qt::ClickFocus);
    for (int points : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        cmbCzcionkaRozmiar->addItem(QString::number(points));
    cmbCzcionkaRozmiar->setMinimumContentsLength(3);
    connect(cmbCzcionkaRozmiar, &QComboBox::activated, this, [this] { FormatChange(1); });
    // Enter takes a typed size the list does not hold, such as 13.
    connect(cmbCzcionkaRozmiar->lineEdit(), &QLineEdit::returnPressed, this, [this] { FormatChange(1); });
    m_formatBarActions.append(tbrLanguagePair->addWidget(cmbCzcionkaRozmiar));

    // The button is stored through a reference to the member pointer, which FormatChange and
    // UpdateFormatBar use later. The tag ties together the icon, the separator and the action of
    // the click.
    const auto button = [this](QToolButton*& target, int tag, const char* name, bool checkable) {
        // Separators before 2, 5 and 8 split the buttons into letter styles, alignments, and
        // bullets with indents.
        if (tag == 2 || tag == 5 || tag == 8) m_formatBarActions.append(tbrLanguagePair->addSeparator());
        target = new QToolButton(tbrLanguagePair);
        target->setObjectName(QString::fromLatin1(name));
        target->setProperty(kFormatTag, tag);
        target->setIcon(formatIcon(tag));
        target->setCheckable(checkable);
        target->setAutoRaise(true);
        // A click leaves the keyboard focus in the editor, so typing can go on at once.
        target->setFocusPolicy(Qt::NoFocus);
        // clicked arrives after a checkable button has changed its state, so FormatChange reads
        // the new state. setChecked does not emit it, which keeps UpdateFormatBar from starting a
        // format change.
        connect(target, &QToolButton::clicked, this, [this, tag] { FormatChange(tag); });
        m_formatBarActions.append(tbrLanguagePair->addWidget(target));
    };
    button(btnFormatBold, 2, "btnFormatBold", true);
    button(btnFormatItalic, 3, "btnFormatItalic", true);
    button(btnFormatUnderline, 4, "btnFormatUnderline", true);
    button(btnFormatParLeft, 5, "btnFormatParLeft", true);
    button(btnFormatParCenter, 6, "btnFormatParCenter", true);
    button(btnFormatParRight, 7, "btnFormatParRight", true);
    button(btnFormatBullets, 8, "btnFormatBullets", true);
    // The indent buttons hold no state: each click moves the margin by one more step.
    button(btnFormatDecIndent, 9, "btnFormatDecIndent", false);
    button(btnFormatIncIndent, 10, "btnFormatIncIndent", false);
}

void TfrmMain::applyFormatBarTexts() {
    // Nothing to label until createFormatBar has run; the font box is made first there and stands
    // for the whole bar.
    if (!cmbCzcionka) return;
    const std::pair<QWidget*, TGuiText> hints[] = {
        {cmbCzcionka, TGuiText::Font},
        {cmbCzcionkaRozmiar, TGuiText::FontSize},
        {btnFormatBold, TGuiText::Bold},
        {btnFormatItalic, TGuiText::Italic},
        {btnFormatUnderline, TGuiText::Underline},
        {btnFormatParLeft, TGuiText::AlignLeft},
        {btnFormatParCenter, TGuiText::Center},
        {btnFormatParRight, TGuiText::AlignRight},
        {btnFormatBullets, TGuiText::Bullets},
        {btnFormatDecIndent, TGuiText::DecreaseIndent},
        {btnFormatIncIndent, TGuiText::IncreaseIndent},
    };
    for (const auto& [control, id] : hints)
        control->setToolTip(WithoutAccessKey(text(id)));
}

void TfrmMain::ShowFormatToolbar(bool show) {
    for (QAction* action : m_formatBarActions)
        action->setVisible(show);
}

// Every control of the bar ends here with its tag. The values are read from the controls
// themselves, the change is applied to the sentence panes or to the active editor, and the bar is
// then set again from the resulting text.
void TfrmMain::FormatChange(int tag) {
    TfraTranslationWindow* frame = CurrentFrame;
    // A running translation writes into the editors, so formatting waits for its end. The range
    // check protects the button table below, which is indexed by the tag.
    if (!frame || frame->isTranslating() || Translating || tag < 0 || tag > 10) return;
    const QString fontName = cmbCzcionka->currentText().trimmed();
    double size = 0;
    if (tag == 1) {
        size = sizeFromText(cmbCzcionkaRozmiar->currentText());
        if (size <= 0) return; // no number: nothing changes
    }
    const QToolButton* buttons[] = {nullptr,
                                    nullptr,
                                    btnFormatBold,
                                    btnFormatItalic,
                                    btnFormatUnderline,
                                    btnFormatParLeft,
                                    btnFormatParCenter,
                                    btnFormatParRight,
                                    btnFormatBullets,
                                    btnFormatDecIndent,
                                    btnFormatIncIndent};
    // Always false for the boxes and the indent buttons. The alignments ignore it in applyFormat:
    // clicking an alignment that is already on unchecks its button, but the text stays aligned and
    // UpdateFormatBar checks the button again.
    const bool down = buttons[tag] && buttons[tag]->isChecked();

    if (frame->sentenceViewShown() && frame->leftSentencePane() && frame->rightSentencePane()) {
        // The sentence panes are formatted as a whole, the right one after the left.
        QTextEdit* left = frame->leftSentencePane();
        QTextEdit* right = frame->rightSentencePane();
        applyFormat(*left, left->textCursor(), tag, fontName, size, down, true);
        // The right pane is not formatted by the tag but made equal to the left: default font,
        // then the font of all its characters, then the paragraph format. Any font difference it
        // had before is lost.
        right->document()->setDefaultFont(left->document()->defaultFont());
        QTextCursor all(right->document());
        all.select(QTextCursor::Document);
        QTextCharFormat font;
        font.setFont(left->document()->defaultFont());
        all.mergeCharFormat(font);
        // A cursor made from the document stands at its start, so the left pane's first paragraph
        // gives the format for the whole right pane.
        all.mergeBlockFormat(QTextCursor(left->document()).blockFormat());
        // Last, because the new font and margins change the heights of the texts in both panes.
        frame->AlignSentenceView();
    } else {
        QTextEdit* editor = activeEditorOf(*frame);
        if (!editor) return;
        applyFormat(*editor, editor->textCursor(), tag, fontName, size, down, false);
        // The font and size boxes may hold the focus after a choice; the user goes on typing in
        // the editor.
        editor->setFocus();
    }
    UpdateFormatBar();
}

// Sets the bar from the text at the cursor of the active editor. It reads the document and writes
// the controls, the opposite direction to FormatChange.
void TfrmMain::UpdateFormatBar() {
    if (!cmbCzcionka || !CurrentFrame) return;
    QTextEdit* editor = activeEditorOf(*CurrentFrame);
    if (!editor) return;
    const QTextCharFormat character = editor->currentCharFormat();
    // What the format leaves open comes from the editor's default font.
    const QFont font = character.font().resolve(editor->document()->defaultFont());
    const QTextCursor cursor = editor->textCursor();
    const Qt::Alignment alignment = cursor.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    const QTextList* list = cursor.currentList();

    // The boxes stay silent until the end of the method, so filling them does not reach anything
    // listening for changes.
    const QSignalBlocker blockFont(cmbCzcionka);
    const QSignalBlocker blockSize(cmbCzcionkaRozmiar);
    // A font the box does not list leaves it without a choice.
    const int listed = cmbCzcionka->findText(font.family());
    cmbCzcionka->setCurrentIndex(listed);
    // An index of -1 empties the box, so the name is written in as text afterwards and the user
    // still sees which font is used.
    if (listed < 0) cmbCzcionka->setEditText(font.family());
    const double points = font.pointSizeF();
    // pointSizeF is -1 for a font given in pixels; the box is then left empty rather than showing
    // a negative number.
    cmbCzcionkaRozmiar->setEditText(points > 0 ? QString::number(points) : QString());
    btnFormatBold->setChecked(font.bold());
    btnFormatItalic->setChecked(font.italic());
    btnFormatUnderline->setChecked(font.underline());
    const bool right = alignment & (Qt::AlignRight | Qt::AlignTrailing);
    const bool centre = alignment & Qt::AlignHCenter;
    // Left also stands for justified and unset alignment, so exactly one of the three buttons is
    // checked.
    btnFormatParLeft->setChecked(!right && !centre);
    btnFormatParCenter->setChecked(centre);
    btnFormatParRight->setChecked(right && !centre);
    // Numbered lists and other bullet shapes show the button as off, since setBullets creates disc
    // lists.
    btnFormatBullets->setChecked(list && list->format().style() == QTextListFormat::ListDisc);
}

// Returns whether a font was confirmed; on the path through the Qt dialog the argument is left
// alone when the user cancels.
bool TfrmMain::chooseFont(QFont& font) {
    if (m_tools)
        if (const std::optional<bool> chosen = m_tools->ChooseFont(font)) return *chosen;
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, this);
    if (ok) font = chosen;
    return ok;
}

// ---- the view and format commands of the table ----

void TfrmMain::bindViewCommands() {
    bindCommand(actCzcionka, [this] {
        // The font of the selection in the active editor (of both panes in the sentence view).
        if (!CurrentFrame || CurrentFrame->isTranslating() || Translating || ModalBusy) return;
        QFont font;
        CurrentFrame->GetSelectionFont(font);
        // The dialog keeps handling events while it is open, so the flag turns away a second start
        // of this command.
        ModalBusy = true;
        const bool confirmed = chooseFont(font);
        ModalBusy = false;
        // The tab is tested again because it may have gone while the dialog was open.
        if (!confirmed || !CurrentFrame) return;
        CurrentFrame->SetSelectionFont(font);
        UpdateFormatBar();
    });
    bindCommand(actCzcionkaEdycji, [this] {
        // The default font of the editors' new texts.
        if (!TransSettings) return;
        // Parts the settings leave open start from the window's own font.
        QFont font = fontFromSpec(TransSettings->FontEdition, this->font());
        if (!chooseFont(font)) return;
        specFromFont(TransSettings->FontEdition, font);
    });
    bindCommand(actFormatUstawieniaStand, [this] {
        if (CurrentFrame && !CurrentFrame->isTranslating()) CurrentFrame->ApplyStandardFormatting();
    });
    bindCommand(actSledzZdania, [this] {
        // Qt has already flipped the check mark when the command runs. The tab's own state
        // decides, and UpdateViewActions sets the mark from it; the same holds for the word
        // matching below.
        if (CurrentFrame) {
            CurrentFrame->SetMatchSentences(!CurrentFrame->matchSentences());
            StoreViewDefaults();
        }
        UpdateViewActions();
    });
    bindCommand(actSledzSlowa, [this] {
        if (CurrentFrame) {
            CurrentFrame->SetMatchWords(!CurrentFrame->matchWords());
            StoreViewDefaults();
        }
        UpdateViewActions();
    });
    // The order is the place number given to SetDictionaryPanel, 0 to 2, and UpdateViewActions
    // uses the same order to find the action to check.
    QAction* const panels[] = {actNarzedziaSlownikWOknieBrak, actNarzedziaSlownikWOknieZLewej,
                               actNarzedziaSlownikWOknieZPrawej};
    for (int place = 0; place < 3; ++place) {
        bindCommand(panels[place], [this, place] {
            if (CurrentFrame) {
                CurrentFrame->SetDictionaryPanel(place);
                StoreViewDefaults();
            }
            UpdateViewActions();
        });
    }
    bindCommand(actAutokorektaWOknie, [this] {
        // Not while a run writes into the tab: the user may stop it first.
        if (CurrentFrame && ConfirmStopTranslation()) {
            // Once the run the user agreed to stop has ended.
            m_runs->WhenIdle(this, [this] {
                // Evaluated when the run has ended, which may be after the tab was changed or
                // closed, so the current tab is looked up afresh and its state inverted then.
                if (CurrentFrame && !CurrentFrame->isTranslating())
                    CurrentFrame->SetAutocorrection(!CurrentFrame->autocorrection());
                UpdateViewActions();
            });
            // The waiting step refreshes the marks itself. The call below serves the case without
            // a tab and a refusal to stop, where the flipped check mark has to go back.
            return;
        }
        UpdateViewActions();
    });
    bindCommand(actNarzedziaPodpowiedziWDymkach, [this] {
        if (TransSettings) TransSettings->ShowDictionaryHints = !TransSettings->ShowDictionaryHints;
        // Set from the setting rather than left as Qt flipped it, so without settings the mark
        // stays off.
        actNarzedziaPodpowiedziWDymkach->setChecked(TransSettings && TransSettings->ShowDictionaryHints);
    });
    bindCommand(actSlownik, [this] {
        // The dictionary window at the active editor's selection.
        if (!DictionaryWindow) return;
        // The window opens before the tab is looked at, so the command also works with no tab
        // open.
        DictionaryWindow->ShowWindow();
        if (!CurrentFrame) return;
        QTextEdit* editor = activeEditorOf(*CurrentFrame);
        const QString selected = editor ? editor->textCursor().selectedText().trimmed() : QString();
        const int format = TransSettings ? TransSettings->GetTextFormat() : 0;
        if (!selected.isEmpty()) {
            ShowInDictionary(selected, activeEditorLanguage(), format);
            return;
        }
        const int pair = DictionaryLookupPair();
        // With nothing selected the window just follows the tab's direction. A pair of 0 means
        // there is none, and a pair already shown is not selected again.
        if (pair > 0 && DictionaryWindow->CurrentPair() != pair) DictionaryWindow->SelectLanguagePair(pair);
    });
}

// Rearranges menus that already exist, so it must run after they are filled. Positions are found
// from neighbouring actions rather than fixed indexes.
void TfrmMain::placeViewActions() {
    // Tools: the translate commands, the dictionary panel and the view switches, the writing tools.
    QAction* autocorrection = actAutokorektaWOknie;
    QAction* hints = actNarzedziaPodpowiedziWDymkach;
    const QList<QAction*> tools = mniNarzedzia->actions();
    const int at = tools.indexOf(autocorrection);
    QAction* separator = at > 0 && tools[at - 1]->isSeparator() ? tools[at - 1] : autocorrection;
    // The new separator and the submenu go before the old separator, which is then removed. From
    // "separator, correction" the menu becomes "separator, submenu, correction", so the submenu
    // shares the group; without an old separator the result is the same.
    mniNarzedzia->insertSeparator(separator);
    mniNarzedzia->insertMenu(separator, mniNarzedziaSlownikWOknie);
    if (separator->isSeparator()) mniNarzedzia->removeAction(separator);
    // A QActionGroup is exclusive by default: checking one place for the panel unchecks the other
    // two, which UpdateViewActions relies on.
    auto* panels = new QActionGroup(mniNarzedziaSlownikWOknie);
    for (QAction* action : mniNarzedziaSlownikWOknie->actions()) {
        action->setCheckable(true);
        panels->addAction(action);
    }
    for (QAction* action : {autocorrection, actSledzZdania, actSledzSlowa, hints})
        action->setCheckable(true);
    if (actZdania) {
        // An action can sit in several menus at once, so it is taken out of the edit menu before
        // it is placed before the hints.
        if (mniEdycja) mniEdycja->removeAction(actZdania);
        mniNarzedzia->insertAction(hints, actZdania);
    }
    // The export to the word processor after the spell check, before the line joining.
    if (actWordEksport && mniNarzedzia->actions().contains(actWordEksport)) {
        const QList<QAction*> items = mniNarzedzia->actions();
        const int index = items.indexOf(actWordEksport);
        // The separator that followed the export goes first, while its index is still valid; the
        // export itself is moved after that.
        if (index + 1 < items.size() && items[index + 1]->isSeparator())
            mniNarzedzia->removeAction(items[index + 1]);
        mniNarzedzia->removeAction(actWordEksport);
        mniNarzedzia->insertAction(actNarzedziaUsunZnaki, actWordEksport);
    }

    // Options: the language and direction menus after the interface font, then the layout with the bars.
    if (mniKierunekTlumaczenia) {
        // Inserting before the separator that precedes the bars keeps the direction menu in the
        // group above, while the layout command inserted next lands below it, right before the
        // bars.
        mniNarzedzia->removeAction(mniKierunekTlumaczenia->menuAction());
        const QList<QAction*> options = mniOpcje->actions();
        QAction* bars = actOpcjePaskiStanu;
        const int index = options.indexOf(bars);
        QAction* before = index > 0 && options[index - 1]->isSeparator() ? options[index - 1] : bars;
        mniOpcje->insertMenu(before, mniKierunekTlumaczenia);
    }
    if (actUklad) mniOpcje->insertAction(actOpcjePaskiStanu, actUklad);

    // The editors' popup: the dictionary and the font after the translate commands, the help last.
    if (pmnMain) {
        const QList<QAction*> items = pmnMain->actions();
        const int select = actZaznaczZdanie ? int(items.indexOf(actZaznaczZdanie)) : -1;
        // Without a separator before the sentence command this stays null, and Qt then appends the
        // new entries at the end of the popup.
        QAction* before = select > 0 && items[select - 1]->isSeparator() ? items[select - 1] : nullptr;
        pmnMain->insertSeparator(before);
        pmnMain->insertAction(before, actSlownik);
        pmnMain->insertSeparator(before);
        pmnMain->insertAction(before, actCzcionka);
        pmnMain->addSeparator();
        pmnMain->addAction(actPomoc);
    }

    // The check marks and the format bar follow the tab that becomes current.
    connect(pgcTrans, &QTabWidget::currentChanged, this, [this] {
        UpdateViewActions();
        UpdateFormatBar();
    });
}

void TfrmMain::UpdateViewActions() {
    if (!CurrentFrame || m_tableActions.isEmpty()) return;
    const TfraTranslationWindow& frame = *CurrentFrame;
    QAction* const panels[] = {actNarzedziaSlownikWOknieBrak, actNarzedziaSlownikWOknieZLewej,
                               actNarzedziaSlownikWOknieZPrawej};
    // A value above 2 has no action in the table and is shown as no panel, which also keeps the
    // index in range.
    const int place = frame.dictionaryInWindow() <= 2 ? frame.dictionaryInWindow() : 0;
    panels[place]->setChecked(true);
    actSledzZdania->setChecked(frame.matchSentences());
    actSledzSlowa->setChecked(frame.matchWords());
    actAutokorektaWOknie->setChecked(frame.autocorrection());
    if (actZdania) actZdania->setChecked(frame.sentenceViewShown());
    if (actUklad) {
        // The command offers the other layout, with its picture.
        actUklad->setIcon(TdmTrans::Image(TdmTrans::StandardImages(),
                                          frame.horizontalView() ? TdmTrans::SideBySideViewIndex
                                                                 : TdmTrans::OneAboveOtherViewIndex));
    }
}

// ---- the dictionary window ----

int TfrmMain::DictionaryLookupPair() const {
    // In dictionary mode the window's own pair counts, whatever tab exists.
    if (ProgramMode() == ProgramModeDictionary && DictionaryWindow) return DictionaryWindow->CurrentPair();
    if (!CurrentFrame) return 0;
    // The lookup goes from the language of the active editor to the other one. In a tab from A to
    // B, a word marked in the target editor is looked up from B to A.
    const bool target = CurrentFrame->activeEditorIndex() == TfraTranslationWindow::TargetEditor;
    const int from = target ? CurrentFrame->targetLanguage() : CurrentFrame->sourceLanguage();
    const int to = target ? CurrentFrame->sourceLanguage() : CurrentFrame->targetLanguage();
    return EncodeLanguagePair(from, to);
}

// The text is converted, cut down to one entry and shown under the pair that DictionaryLookupPair
// gives; the language given here serves the conversion alone.
void TfrmMain::ShowInDictionary(const QString& text, int language, int textFormat) {
    if (!DictionaryWindow) return;
    QString word = ConvertTextScript(text, language, textFormat, 9);
    const int pair = DictionaryLookupPair();
    if (word.contains(u' ')) {
        // A longer selection is cut to the phrase recognised at its start, or else to its first
        // word. For "ice cream van", a length of 9 gives "ice cream" and a length of 0 gives
        // "ice".
        const int length = m_tools ? m_tools->PhraseLengthAtStart(word, pair) : 0;
        word = length > 0 ? word.left(length) : word.left(word.indexOf(u' '));
    }
    DictionaryWindow->ShowWord(word, pair);
}

} // namespace wf
