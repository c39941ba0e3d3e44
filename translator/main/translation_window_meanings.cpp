// The meanings popup of a tab's translation and the automatic correction in the window: the translations
// the dictionaries give for a word of the target, its replacement, the user-dictionary entries made from
// the popup and the unit conversions of a quantity.

#include "translator/main/meanings_lookup.h"
#include "foundation/product/gui_text_ids.h"
#include "translator/main/translation_window.h"

#include "dictionary/lookup/main_dictionary.h"
#include "dictionary/sets/dictionaries_sets.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "foundation/product/language_pairs.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/case_patterns.h"
#include "foundation/ui/rich_text_routines.h"
#include "platform/rich_text_view.h"
#include "platform/ui/text_edit_view.h"

#include <QMenu>
#include <QTextCursor>
#include <QTextEdit>

namespace wf {

namespace {

// The subset whose user dictionary takes the popup's entries.
constexpr int MeaningsSubset = 3;
// The article styles of the panel's list.
constexpr int HeadwordStyle = 0;
constexpr int TranslationStyle = 5;
// The plain text of an item (its caption may carry doubled ampersands).
constexpr char ItemTextProperty[] = "meaningText";

// Reads the stored property, not the caption, so that "R&D", shown through the caption "R&&D",
// goes into the text and the dictionary with one ampersand. A null item gives an empty string.
QString itemText(const QAction* item) {
    return item ? item->property(ItemTextProperty).toString() : QString();
}

// Qt takes a single ampersand in a caption as a shortcut mark, hence the doubling. The category
// travels in the item's data, from where addUserEntry reads it back for the new entry.
QAction* makeItem(QObject* parent, const QString& text, int category) {
    auto* item = new QAction(QString(text).replace(u'&', QStringLiteral("&&")), parent);
    item->setProperty(ItemTextProperty, text);
    item->setData(category);
    return item;
}

// Selects [start, start + length) of the editor and puts the text there in the case pattern of what it
// replaces (a capitalised word keeps only its first capital).
int replaceRange(QTextEdit* editor, int start, int length, const QString& text) {
    QTextCursor cursor(editor->document());
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    // Must be read before the insertion, which overwrites the selection that the case pattern is
    // taken from.
    const QString replaced = cursor.selectedText();
    const QString cased = ApplyCasePattern(text, GetCasePattern(replaced), true);
    cursor.insertText(cased);
    editor->setTextCursor(cursor);
    // The new length may differ from the old one; ReplaceTargetWord needs it to keep its record of
    // the word in step with the text.
    return int(cased.size());
}

} // namespace

// The popup choice and the copied items of the previous press are dropped before the translation
// check, so a press during a translation offers nothing old. An emptied MainChangeMenu is also
// what lets BuildMeaningsMenu copy the meanings into it again.
void TfraTranslationWindow::TargetRightPress(const QPoint& point) {
    TargetPopup = nullptr;
    if (MainChangeMenu) MainChangeMenu->clear();
    if (Translating) return;
    TEdytorInfo& hover = TDaneOkien[TargetEditor].Hover;
    hover.X = point.x();
    hover.Y = point.y();
    BuildMeaningsMenu(hover, Autocorrection);
}

// Finds the target word at the point stored in info, refills the meanings and conversion menus for
// it, and records its range in info for the later replacement. Right clicks and hovering both come
// here; fillPanel decides whether the panel lists the meanings as well. Nothing is changed while a
// translation runs.
void TfraTranslationWindow::BuildMeaningsMenu(TEdytorInfo& info, bool fillPanel) {
    if (Translating) return;
    // 1. The tracked word under the point.
    const int position = GetEditCharAtPoint(&TargetView(), info.X, info.Y);
    const TTrackSegment segment = TargetTrack().SegmentAt(position);
    const TTrackWord word = TargetTrack().WordAt(position);
    const bool found = position >= 0 && word.start >= 0 && word.start < word.end && !word.sourceText.isEmpty() &&
                       !word.baseText.isEmpty();
    int start = -1;
    int length = -1;
    if (found) {
        // Done on each call that finds a word, even when the meanings below are kept, since the
        // conversions have their own data.
        BuildConversionMenu(segment, word);
        start = segment.start + word.start;
        length = word.end - word.start;
    } else {
        pmiKonwersjaBreak->setVisible(false);
        pmiKonwersja->menuAction()->setVisible(false);
        pmiKonwersja->setEnabled(false);
    }

    // pmiPrzerwa divides the menu: the meanings are inserted in front of it, so finding it in
    // first place means that there are none.
    const auto holdsMeanings = [this] {
        const QList<QAction*> items = pmnZnaczenia->actions();
        return !items.isEmpty() && items.first() != pmiPrzerwa;
    };
    // 3. The same word again: the menu stays as it is.
    const bool same = info.Start >= 0 && info.Start == start && info.Length == length && holdsMeanings();
    if (!same) {
        // 4. A new word: the old items go.
        for (QAction* item : pmnZnaczenia->actions()) {
            // Stopping at the divider spares the fixed entries behind it. Removal during the loop
            // is fine because actions() returns a copy of the list.
            if (item == pmiPrzerwa) break;
            pmnZnaczenia->removeAction(item);
            // Deletion waits for the event loop, so an item is not destroyed in the middle of its
            // own signal.
            item->deleteLater();
        }
        pmnZnaczenia->setDefaultAction(nullptr);
        pmiTlumaczZawsze->clear();
        pmiTlumaczProfil->clear();
        if (fillPanel) {
            redTransSlownik->clear();
            PanelHiddenRanges.clear();
        }
        // Reset before the new word is looked at: a point off any tracked word leaves Start at -1,
        // which ReplaceTargetWord and EditorMouseDown take as having no word to work on.
        info.Start = -1;
        info.Length = 0;
        if (found) {
            info.Start = start;
            info.Length = length;
            TMeaningsDictionaries dictionaries;
            dictionaries.Source = SourceLanguage;
            dictionaries.Target = TargetLanguage;
            if (TransSettings && TransSettings->OpenPairDictionariesHook) TransSettings->OpenPairDictionariesHook(Pair);
            if (TDictionariesSubset* subset =
                    DictionariesSets().SubsetForLanguages(SourceLanguage, TargetLanguage, MeaningsSubset)) {
                // Borrowed pointers: the subset keeps ownership, and CollectMeanings uses them
                // within this call.
                dictionaries.User = subset->UserDictionary.get();
                dictionaries.Main = subset->MainDictionary.get();
                dictionaries.References = subset->ReferenceDictionary.get();
            }
            const TMeaningsList list = CollectMeanings(dictionaries, word);
            std::unique_ptr<TextEditView> panel;
            if (fillPanel) panel = std::make_unique<TextEditView>(redTransSlownik);
            if (!list.Headword.isEmpty() && !list.Meanings.isEmpty()) {
                QList<TMeaningChoice> items;
                // The headword has to come first. Index 0 becomes the default item and is written
                // to the panel in the source language, and addUserEntry later takes the first
                // action of the menu as the headword of its entry.
                items.append({list.Headword, list.HeadwordCategory});
                items.append(list.Meanings);
                for (int i = 0; i < items.size(); ++i) {
                    const TMeaningChoice& choice = items.at(i);
                    QAction* item = makeItem(pmnZnaczenia, choice.Text, choice.Category);
                    pmnZnaczenia->insertAction(pmiPrzerwa, item);
                    connect(item, &QAction::triggered, this, [this, item] { MeaningItemClick(item); });
                    // Each choice gets three separate actions, one for each menu, because each
                    // menu has a different handler. The submenus own theirs, so clear() on the
                    // submenu disposes of them.
                    QAction* always = makeItem(pmiTlumaczZawsze, choice.Text, choice.Category);
                    pmiTlumaczZawsze->addAction(always);
                    connect(always, &QAction::triggered, this, [this, always] { TranslateAlwaysItemClick(always); });
                    QAction* profile = makeItem(pmiTlumaczProfil, choice.Text, choice.Category);
                    pmiTlumaczProfil->addAction(profile);
                    connect(profile, &QAction::triggered, this,
                            [this, profile] { TranslateInProfileItemClick(profile); });
                    if (i == 0) {
                        pmnZnaczenia->setDefaultAction(item);
                        if (panel) {
                            AppendStyledEntryText(panel.get(), choice.Text, HeadwordStyle, SourceLanguage, false,
                                                  false, false);
                            // The headword is followed by an empty line and each translation by a
                            // single break, so that every translation stands on a line of its own,
                            // the unit that PanelLineHover picks up.
                            InsertText(panel.get(), QStringLiteral("\r\r"));
                        }
                    } else if (panel) {
                        AppendStyledEntryText(panel.get(), choice.Text, TranslationStyle, TargetLanguage, false,
                                              false, false);
                        InsertText(panel.get(), QStringLiteral("\r"));
                    }
                }
                if (panel) redTransSlownik->moveCursor(QTextCursor::Start);
            }
        }
    }

    // 8. Which popup the click opens.
    const bool selection = TargetView().selectionLength() > 0;
    // Without a selection the meanings menu itself becomes the popup. With one, TargetPopup is
    // left alone and the meanings are copied into MainChangeMenu instead, unless it already holds
    // items, which keeps repeated calls from adding them twice.
    if (holdsMeanings()) {
        pmiTlumaczZawsze->setEnabled(true);
        pmiTlumaczProfil->setEnabled(true);
        if (!selection)
            TargetPopup = pmnZnaczenia;
        else if (MainChangeMenu && MainChangeMenu->isEmpty())
            copyMeaningsInto(MainChangeMenu);
    } else if (!pmiKonwersja->isEmpty() && !selection) {
        // A quantity may have conversions but no meanings. The popup still opens for it, with
        // these two submenus disabled because they have nothing to offer.
        pmiTlumaczZawsze->setEnabled(false);
        pmiTlumaczProfil->setEnabled(false);
        TargetPopup = pmnZnaczenia;
    }
}

// Rebuilds the meanings menu inside another one with new actions, leaving the originals where they
// are. Hidden entries, such as the conversion submenu when there is no quantity, are left out.
void TfraTranslationWindow::copyMeaningsInto(QMenu* menu) {
    // Every visible item with its handler, and one level of its sub-items.
    const auto copyItem = [](QMenu* into, QAction* original) {
        if (original->isSeparator()) return into->addSeparator();
        QAction* copy = into->addAction(original->text());
        copy->setData(original->data());
        copy->setProperty(ItemTextProperty, original->property(ItemTextProperty));
        copy->setEnabled(original->isEnabled());
        QFont font = copy->font();
        // The item is shown bold where it is the default item of the menu that holds it: the nearest widget
        // among its owners.
        QWidget* owner = nullptr;
        for (QObject* up = original->parent(); up && !owner; up = up->parent()) owner = qobject_cast<QWidget*>(up);
        const auto* ownerMenu = qobject_cast<QMenu*>(owner);
        // A copy is not the default item of its new menu, so the bold face has to be set by hand.
        font.setBold(ownerMenu && ownerMenu->defaultAction() == original);
        copy->setFont(font);
        // The copy has no handler of its own and fires the original. With the original as
        // receiver, Qt drops the connection when that action is deleted.
        QObject::connect(copy, &QAction::triggered, original, &QAction::trigger);
        return copy;
    };
    for (QAction* item : pmnZnaczenia->actions()) {
        if (!item->isVisible()) continue;
        if (QMenu* sub = item->menu()) {
            QMenu* copy = menu->addMenu(sub->title());
            copy->setEnabled(sub->isEnabled());
            for (QAction* child : sub->actions())
                if (child->isVisible()) copyItem(copy, child);
            continue;
        }
        copyItem(menu, item);
    }
}

// Replaces the recorded word and stores the new length, so that the next replacement covers
// exactly what this one wrote. A word at 40 of length 5 replaced by 8 letters is recorded as 40 to
// 48, and a second choice overwrites all 8.
void TfraTranslationWindow::ReplaceTargetWord(TEdytorInfo& info, const QString& text) {
    if (info.Start < 0 || text.isEmpty()) return;
    info.Length = replaceRange(redBottom, info.Start, info.Length, text);
    if (Autocorrection && WordLocked) {
        // The word stays locked and selected: another line can replace it again.
        QTextCursor cursor(redBottom->document());
        cursor.setPosition(info.Start);
        cursor.setPosition(info.Start + info.Length, QTextCursor::KeepAnchor);
        redBottom->setTextCursor(cursor);
    }
}

void TfraTranslationWindow::MeaningItemClick(QAction* item) {
    if (!item) return;
    // Acts on the range recorded when the menu was built, not on the current caret or selection.
    ReplaceTargetWord(TDaneOkien[TargetEditor].Hover, itemText(item));
}

// Shared by both submenus: stores the pair of headword and chosen translation, then puts the
// translation into the text. The replacement is made even when the pair has no user dictionary to
// take the entry.
void TfraTranslationWindow::addUserEntry(QAction* item, bool always) {
    if (!item) return;
    const QList<QAction*> items = pmnZnaczenia->actions();
    if (items.isEmpty() || items.first() == pmiPrzerwa) return;
    const QString headword = itemText(items.first());
    const QString translation = itemText(item);
    TDictionariesSubset* subset =
        DictionariesSets().SubsetForLanguages(SourceLanguage, TargetLanguage, MeaningsSubset);
    if (subset && subset->UserDictionary) {
        FeatureSet profiles;
        // The chosen topic codes limit a profile entry; for an entry that applies always the set
        // stays empty.
        if (!always && TransSettings) profiles = TransSettings->Topics.GetChosenCodes();
        subset->UserDictionary->AddEntry(headword, translation, QString(), QString(), false, QString(), false, always,
                                         profiles, item->data().toInt());
    }
    ReplaceTargetWord(TDaneOkien[TargetEditor].Hover, translation);
}

void TfraTranslationWindow::TranslateAlwaysItemClick(QAction* item) {
    addUserEntry(item, true);
}

void TfraTranslationWindow::TranslateInProfileItemClick(QAction* item) {
    addUserEntry(item, false);
}

// The clicked word may be either half of a quantity. It is first tried as the number with the next
// word as its unit, then as the unit with the word before it as the number. In "5 miles" a click
// on "5" is settled by the first attempt, and a click on "miles" can be settled by the second.
void TfraTranslationWindow::BuildConversionMenu(const TTrackSegment& segment, const TTrackWord& word) {
    pmiKonwersja->clear();
    ConversionData = TDaneKonwersji();
    ConversionData.Segment = segment;
    ConversionData.NumberWord = word;
    QList<TConversionChoice> choices;
    const TTrackWord next = TargetTrack().WordOfSegment(segment.index, word.wordPosition + 1);
    if (!next.isEmpty()) {
        ConversionData.UnitWord = next;
        if (next.start >= 0 && next.start < next.end)
            choices = ConversionChoices(word.baseText, next.baseText, SourceLanguage, TargetLanguage,
                                        UnpackGenerationRecord(next.formData));
    }
    // The first word of a segment has position 0 and no word before it, so the second attempt is
    // skipped.
    if (choices.isEmpty() && word.wordPosition > 0) {
        const TTrackWord previous = TargetTrack().WordOfSegment(segment.index, word.wordPosition - 1);
        // The roles are swapped in the stored data too, because ConversionItemClick takes the
        // ranges to replace from there.
        ConversionData.UnitWord = word;
        ConversionData.NumberWord = previous;
        if (previous.start >= 0 && previous.start < previous.end)
            choices = ConversionChoices(previous.sourceText, word.sourceText, SourceLanguage, TargetLanguage,
                                        UnpackGenerationRecord(word.formData));
    }
    // Also guards the stored words: after two failed attempts they describe no quantity, and
    // ConversionItemClick refuses to use them.
    ConversionData.Flag = !choices.isEmpty();
    if (ConversionData.Flag) {
        QString caption = text(TGuiText::ConvertWord);
        caption.replace(QStringLiteral("%s"),
                        ConversionData.NumberWord.sourceText + u' ' + ConversionData.UnitWord.sourceText);
        pmiKonwersja->setTitle(caption);
        for (const TConversionChoice& choice : choices) {
            QAction* item = pmiKonwersja->addAction(QString(choice.Caption).replace(u'&', QStringLiteral("&&")));
            item->setProperty(ItemTextProperty, choice.Caption);
            // Number and unit are kept apart because they replace two separate ranges;
            // ConversionItemClick accepts exactly these two strings, in this order.
            item->setData(QStringList{choice.Number, choice.Unit});
            connect(item, &QAction::triggered, this, [this, item] { ConversionItemClick(item); });
        }
    }
    pmiKonwersjaBreak->setVisible(ConversionData.Flag);
    pmiKonwersja->menuAction()->setVisible(ConversionData.Flag);
    pmiKonwersja->setEnabled(ConversionData.Flag);
}

void TfraTranslationWindow::ConversionItemClick(QAction* item) {
    if (!item || !ConversionData.Flag) return;
    const QStringList parts = item->data().toStringList();
    if (parts.size() != 2) return;
    const TTrackSegment& segment = ConversionData.Segment;
    const TTrackWord& unit = ConversionData.UnitWord;
    const TTrackWord& number = ConversionData.NumberWord;
    // The unit word follows the number word: replaced first, it leaves the number's place as it was.
    replaceRange(redBottom, segment.start + unit.start, unit.end - unit.start, parts.at(1));
    // With "5" at 10 to 11 and "miles" at 12 to 17, writing "8.05" over the number first would
    // push the unit to 15 and make its stored range wrong.
    replaceRange(redBottom, segment.start + number.start, number.end - number.start, parts.at(0));
}

// Switching on is refused during a translation, switching off is not. Switching on opens the
// dictionary panel if it is closed, since the meanings are listed there. Switching off releases
// the locked word, forgets the panel line and empties the panel, but does not close it.
void TfraTranslationWindow::SetAutocorrection(bool on) {
    if (on && Translating) return;
    Autocorrection = on;
    if (on && DictionaryInWindow == 0) SetDictionaryPanel(1);
    if (!on) {
        WordLocked = false;
        PanelLine = TPanelLine();
        if (redTransSlownik) redTransSlownik->clear();
    }
}

void TfraTranslationWindow::TargetWordHover(const QPoint& point) {
    if (!Autocorrection || Translating) return;
    redBottom->setFocus();
    TEdytorInfo& hover = TDaneOkien[TargetEditor].Hover;
    // While a word is locked the hover record must keep pointing at it, because a press on a panel
    // line replaces the word recorded there. An unchanged point is skipped to spare the dictionary
    // lookup.
    if (WordLocked || (hover.X == point.x() && hover.Y == point.y())) return;
    hover.X = point.x();
    hover.Y = point.y();
    BuildMeaningsMenu(hover, true);
}

// Counterpart of TargetWordHover for the time when a word is locked: it selects the panel line
// under the pointer and remembers it, and EditorMouseDown then uses that line as the replacement.
void TfraTranslationWindow::PanelLineHover(const QPoint& point) {
    if (!Autocorrection || !WordLocked || Translating) return;
    redTransSlownik->setFocus();
    if (point == PanelPoint) return;
    PanelPoint = point;
    TextEditView view(redTransSlownik);
    const int position = GetEditCharAtPoint(&view, point.x(), point.y());
    // Still on the remembered line, so nothing needs selecting. The position of the closing break
    // is included, as the scan below would find the same line from there.
    if (position >= PanelLine.Start && position <= PanelLine.Start + PanelLine.Length && PanelLine.Start >= 0) return;
    if (position < 0) {
        PanelLine = TPanelLine();
        return;
    }
    const QString text = redTransSlownik->toPlainText();
    const auto isBreak = [](QChar ch) { return ch == u'\r' || ch == u'\n' || ch == QChar::ParagraphSeparator; };
    int start = position;
    // Widens the position to the whole line. With a headword of 3 letters, two breaks and then
    // "house", the word lies at 5 to 10, and a position of 7 gives start 5 and end 10.
    while (start > 0 && !isBreak(text.at(start - 1)))
        --start;
    int end = position;
    while (end < text.size() && !isBreak(text.at(end)))
        ++end;
    // An empty line, such as the one below the headword, offers no replacement, so the remembered
    // line is dropped.
    if (end <= start) {
        PanelLine = TPanelLine();
        return;
    }
    QTextCursor cursor(redTransSlownik->document());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    redTransSlownik->setTextCursor(cursor);
    // The text is trimmed for insertion, whereas Start and Length cover the untrimmed line, as the
    // hover test above works with positions in the panel.
    PanelLine.Text = text.mid(start, end - start).trimmed();
    PanelLine.Start = start;
    PanelLine.Length = end - start;
}

// In automatic correction a press in the target text locks the hovered word or unlocks the locked
// one, and a press in the panel replaces the word by the remembered line. Only the locking press
// is reported as handled.
void TfraTranslationWindow::EditorMouseDown(const QPoint& globalPosition, bool& handled) {
    if (!Autocorrection || Translating) return;
    const auto over = [&globalPosition](QWidget* widget) {
        // The position is global, so it is mapped into each widget's own coordinates; a hidden
        // panel never counts as hit.
        return widget->isVisible() && widget->rect().contains(widget->mapFromGlobal(globalPosition));
    };
    TEdytorInfo& hover = TDaneOkien[TargetEditor].Hover;
    if (over(redBottom->viewport())) {
        if (WordLocked) {
            // The press unlocks the word and then acts as usual.
            WordLocked = false;
            return;
        }
        if (hover.Start < 0 || hover.Length <= 0) return;
        QTextCursor cursor(redBottom->document());
        cursor.setPosition(hover.Start);
        cursor.setPosition(hover.Start + hover.Length, QTextCursor::KeepAnchor);
        redBottom->setTextCursor(cursor);
        // From here on TargetWordHover leaves the record alone and PanelLineHover starts to
        // respond.
        WordLocked = true;
        ShowLinkedSourceWord(hover.Start);
        handled = true;
        if (DictionaryInWindow == 0) SetDictionaryPanel(2);
    } else if (over(redTransSlownik->viewport()) && PanelLine.Start >= 0 && !PanelLine.Text.isEmpty()) {
        ReplaceTargetWord(hover, PanelLine.Text);
    }
}

// Selects the source word linked to the target word at the position, found by segment index and
// word number as in WordDoubleClick. It works only with word matching on and the focus in the
// target editor, and leaves the target selection untouched.
void TfraTranslationWindow::ShowLinkedSourceWord(int position) {
    if (Translating || !MatchWords || !redBottom->hasFocus()) return;
    const TTrackSegment targetSegment = TargetTrack().SegmentAt(position);
    const TTrackWord targetWord = TargetTrack().WordAt(position);
    if (targetSegment.isEmpty() || targetWord.start < 0) return;
    const TTrackSegment sourceSegment = SourceTrack().SegmentByIndex(targetSegment.index);
    const TTrackWord sourceWord = SourceTrack().WordOfSegment(targetSegment.index, targetWord.number);
    if (sourceSegment.isEmpty() || sourceWord.start < 0) return;
    const int sourceStart = sourceSegment.start + sourceWord.start;
    const int sourceEnd = sourceSegment.start + sourceWord.end;
    const int targetEnd = targetSegment.start + targetWord.end;
    // The links may no longer fit edited texts, so the ends are compared with the current lengths
    // before a cursor is placed.
    if (sourceEnd > SourceView().length() || targetEnd > TargetView().length() || sourceStart > sourceEnd) return;
    PanelUpdateBlocked = true;
    redTop->setFocus();
    QTextCursor cursor(redTop->document());
    cursor.setPosition(sourceStart);
    cursor.setPosition(sourceEnd, QTextCursor::KeepAnchor);
    redTop->setTextCursor(cursor);
    // The focus returns to the target editor, where the user is working, before panel updates are
    // allowed again.
    redBottom->setFocus();
    PanelUpdateBlocked = false;
}

} // namespace wf
