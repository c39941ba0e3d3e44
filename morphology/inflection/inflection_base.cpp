/*
 * Fills a table of word forms for one lemma, then turns it into coded lines, a displayed table or
 * both. Inflect calls Prepare, which clears the table and the working texts and lets the concrete
 * module's GenerateForms fill them; WriteForms and ShowTable read the cells only after that
 * succeeds. Slots have to be added before the syncretism rules, because a rule turns slot names
 * into numbers at once. The cells, stem and marks are members overwritten by the next word, so a
 * module works on one word at a time.
 */
#include "morphology/inflection/inflection_base.h"

#include "dictionary/grammar/part_of_speech_texts.h"
#include "dictionary/lookup/reference_line.h"
#include "dictionary/rules/kana_transcription.h"
#include "foundation/encodings/language_names.h"
#include "foundation/encodings/text_formats.h"
#include "foundation/language/internal_spelling.h"
#include "foundation/text/accent_folding.h"

#include <set>

namespace wf {

TBaseInflectionModule::TBaseInflectionModule(TBaseInflection* owner, bool ownFormsOnly, int wordClass)
    : owner_(owner), language_(owner ? owner->language : 0), wordClass_(wordClass),
      ownFormsOnly_(ownFormsOnly) {
    // The concrete module defines its slots and rules in its own constructor (virtual calls are not yet
    // dispatched here).
}

// Positions and slot numbers differ: slotAt_ lists slots from position 1 in the order they were
// added, and output follows it. Adding slot 7 and then slot 3 makes position 1 slot 7 and position
// 2 slot 3. Add each slot once, as a repeat would take a second position.
void TBaseInflectionModule::AddSlot(int slot, const QString& name) {
    if (slot < 1 || slot > MaxFormSlots || slotCount_ >= MaxFormSlots) return;
    slotAt_[++slotCount_] = slot;
    slotNames_[slot] = name;
    existing_.set(slot);
}

int TBaseInflectionModule::SlotByName(QStringView name) const {
    for (int p = 1; p <= slotCount_; ++p)
        if (slotNames_[slotAt_[p]] == name) return slotAt_[p];
    // Zero is never a defined slot, so callers can use the result directly as a condition.
    return 0;
}

// Names that match no slot are skipped, and the rule then covers the remaining ones. The order of
// adding matters, since WriteForms takes the first rule that fits.
void TBaseInflectionModule::AddSyncretismRule(const QString& slotNames, int code) {
    if (rules_.size() >= MaxFormSlots) return;
    SyncretismRule rule;
    for (const QString& name : slotNames.split(u',', Qt::SkipEmptyParts))
        if (int slot = SlotByName(name.trimmed())) rule.slotSet.set(slot);
    rule.codes.fill(code);
    rules_.push_back(rule);
}

// Rows of other modules and rows with fewer than three cells are passed over. A code that is not a
// number becomes defaultCode_, which therefore has to be set before this call.
void TBaseInflectionModule::AddSyncretismRules(const QList<QStringList>& rows, QStringView module) {
    for (const QStringList& row : rows) {
        if (row.size() < 3 || row[0] != module) continue;
        bool ok = false;
        const int code = row[2].toInt(&ok);
        AddSyncretismRule(row[1], ok ? code : defaultCode_);
    }
}

void TBaseInflectionModule::Inflect(const QString& lemma, const QString& code, int value,
                                    const QString& text1, const QString& text2, const QString& baseWord) {
    value_ = value;
    // When Prepare fails, nothing is written or shown and Finish is not called; the word only
    // yields the error message below.
    if (Prepare(lemma, code, text1, text2, baseWord)) {
        if (owner_ && owner_->write && owner_->output) WriteForms();
        if (owner_ && owner_->show && owner_->display) ShowTable();
        Finish();
        return;
    }
    const QString message =
        QString::asprintf("Błąd: %s *%s", qUtf8Printable(baseWord_), qUtf8Printable(code));
    if (owner_ && owner_->show && owner_->display) owner_->display->AddLine(message);
    if (owner_ && owner_->errors) owner_->errors->append(message);
}

bool TBaseInflectionModule::Prepare(const QString& lemma, const QString& code, const QString& text1,
                                    const QString& text2, const QString& baseWord) {
    if (ownFormsOnly_ || !owner_) {
        lemma_ = lemma;
        baseWord_ = baseWord;
    } else {
        // The conversion needs the owner's two formats, so without an owner, or with
        // ownFormsOnly_, the texts are taken as they come.
        lemma_ = ConvertTextFormat(lemma, language_, owner_->formatFrom, owner_->formatTo);
        baseWord_ = ConvertTextFormat(baseWord, language_, owner_->formatFrom, owner_->formatTo);
    }
    code_ = code;
    workCode_ = code;
    stem = lemma_;
    prefix.clear();
    suffix.clear();
    wordBefore.clear();
    wordAfter.clear();
    marks.clear();
    // Has to come before GenerateForms: AddSpelling fills the first free place, so forms left from
    // the previous word would stay in front of the new ones. It also precedes the empty-lemma
    // test, so a failed call leaves no old forms behind.
    ResetForms(50, text1, text2);
    if (lemma_.isEmpty()) return false;
    return GenerateForms();
}

void TBaseInflectionModule::ResetForms(int tag, const QString& text1, const QString& text2) {
    for (auto& slotCells : cells_)
        for (FormCell& cell : slotCells) {
            for (QString& s : cell.spellings)
                s.clear();
            cell.tag = tag;
        }
    text1_ = text1;
    text2_ = text2;
}

void TBaseInflectionModule::SetFormTags(int tag) {
    for (auto& slotCells : cells_)
        for (FormCell& cell : slotCells)
            cell.tag = tag;
}

// Separates the inflected word from its fixed surroundings, guided by the marks at the start of
// workCode_. It relies on stem and workCode_ as Prepare sets them. A lemma with blanks but an
// empty code stays whole.
void TBaseInflectionModule::SplitLemma() {
    const qsizetype blank = stem.indexOf(u' ');
    if (blank >= 0 && !workCode_.isEmpty()) {
        const QChar first = workCode_.at(0);
        if (first == u'%') {
            // The first word is inflected and the suffix keeps its leading blank: "a b c" gives
            // stem "a" and suffix " b c".
            suffix = stem.mid(blank);
            stem = stem.left(blank);
        } else if (first == u'<') {
            // The second word is inflected: "a b c" gives wordBefore "a", stem "b" and suffix "
            // c". Unlike the suffix, wordBefore carries no blank.
            wordBefore = stem.left(blank);
            QString rest = stem.mid(blank + 1);
            // With "<>" and exactly three words the last one becomes wordAfter instead of suffix.
            // With four words, "a b c d", the branch below applies and leaves " c d" in suffix.
            if (workCode_.size() > 1 && workCode_.at(1) == u'>' && stem.count(u' ') == 2) {
                const qsizetype last = rest.lastIndexOf(u' ');
                wordAfter = rest.mid(last + 1);
                rest = rest.left(last);
            } else if (const qsizetype next = rest.indexOf(u' '); next >= 0) {
                suffix = rest.mid(next);
                rest = rest.left(next);
            }
            stem = rest;
        } else if (first == u'>') {
            // Here the first word is inflected and the second is kept apart: "a b c" gives stem
            // "a", wordAfter "b" and suffix " c".
            wordAfter = stem.mid(blank + 1);
            stem = stem.left(blank);
            if (const qsizetype b = wordAfter.indexOf(u' '); b >= 0) {
                suffix = wordAfter.mid(b);
                wordAfter = wordAfter.left(b);
            }
        } else {
            // Without a mark the last word is inflected; "a b c" gives prefix "a b ", with its
            // closing blank, and stem "c".
            const qsizetype last = stem.lastIndexOf(u' ');
            prefix = stem.left(last + 1);
            stem = stem.mid(last + 1);
        }
    } else if (blank < 0 && stem.contains(u'-') && workCode_.contains(u'-')) {
        // Cut at both hyphens: the parts after them are kept.
        const qsizetype h1 = stem.indexOf(u'-');
        // The suffix starts with the first hyphen, so "a-b-c" gives stem "a" and suffix "-b-c".
        suffix = stem.mid(h1);
        stem = stem.left(h1);
    }
    // Runs for single words too, so that workCode_ afterwards starts with the code proper: "<>5"
    // leaves "5" there and "<>" in marks. code_ keeps the full text for messages.
    while (!workCode_.isEmpty() && QStringView(u"<>%").contains(workCode_.at(0))) {
        marks += workCode_.at(0);
        workCode_.remove(0, 1);
    }
}

// An index outside the table answers like a full cell, so a caller looking for room finds none.
int TBaseInflectionModule::SpellingCount(int slot, int group) const {
    if (slot < 0 || slot > MaxFormSlots || group < 0 || group >= MaxVariantGroups) return 5;
    for (int s = 0; s < SpellingsPerForm; ++s)
        if (cells_[slot][group].spellings[s].isEmpty()) return s + 1;
    return 5;
}

QString TBaseInflectionModule::GetSpelling(int slot, int group, int spelling) const {
    if (slot < 0 || slot > MaxFormSlots || group < 0 || group >= MaxVariantGroups || spelling < 1 ||
        spelling > SpellingsPerForm)
        return {};
    const QString& text = cells_[slot][group].spellings[spelling - 1];
    // Folding happens on reading and leaves the cell unchanged. WriteForms reads the cells
    // directly, so these two switches do not affect the text it passes on.
    if (language_ == 8 && owner_ && owner_->foldAccents) return RemoveAccents(text, language_);
    if (language_ == 16 && owner_ && owner_->stripArabicVowels) return StripArabicVowels(text, language_);
    return text;
}

// A fifth different spelling is dropped silently, as a cell holds four. The group is not checked
// here, so the caller must pass 0 to 7.
void TBaseInflectionModule::AddSpelling(int slot, const QString& text, int group) {
    if (text.isEmpty() || slot < 1 || slot > MaxFormSlots) return;
    auto& cell = cells_[slot][group];
    for (QString& s : cell.spellings) {
        if (s == text) return;
        if (s.isEmpty()) {
            s = text;
            return;
        }
    }
}

// Overwrites whatever is there, and an empty text clears the place. This can leave a gap before a
// later spelling, which readers of the cell have to allow for.
void TBaseInflectionModule::SetSpelling(int slot, int spelling, const QString& text, int group) {
    if (slot >= 1 && slot <= MaxFormSlots && spelling >= 1 && spelling <= SpellingsPerForm)
        cells_[slot][group].spellings[spelling - 1] = text;
}

void TBaseInflectionModule::WriteForms() {
    QStringList* output = owner_ ? owner_->output : nullptr;
    QStringList* errors = owner_ ? owner_->errors : nullptr;
    const int groups = groupHigh_ - groupLow_ + 1;
    // handled[slot][group][spelling]
    std::vector<std::array<std::array<bool, SpellingsPerForm>, MaxVariantGroups>> handled(MaxFormSlots + 1);
    const QString lemmaText = lemma_;

    for (int p = 1; p <= slotCount_; ++p) {
        const int slot = slotAt_[p];
        for (int g = groupLow_; g <= groupHigh_; ++g) {
            const FormCell& cell = cells_[slot][g];
            // An empty first spelling counts as a missing form, reported for each variant group;
            // the remaining cells are still written.
            if (existing_.test(slot) && cell.spellings[0].isEmpty() && errors)
                errors->append(QString::asprintf("Brak formy %s (%d) dla: %s *%s",
                                                 qUtf8Printable(slotNames_[slot]), g,
                                                 qUtf8Printable(lemmaText), qUtf8Printable(code_)));
            // Empty places and slots switched off count as done from the start, so the main loop
            // never begins a line with them.
            for (int s = 0; s < SpellingsPerForm; ++s)
                if (!existing_.test(slot) || cell.spellings[s].isEmpty()) handled[slot][g][s] = true;
        }
    }

    std::set<QString> reported;
    const bool coincide = owner_ && owner_->coincide;
    // Spellings form the outer loop, so lines begun by first spellings come before those begun by
    // second ones.
    for (int s = 0; s < SpellingsPerForm; ++s) {
        for (int p = 1; p <= slotCount_; ++p) {
            const int slot = slotAt_[p];
            for (int g = groupLow_; g <= groupHigh_; ++g) {
                if (handled[slot][g][s] || !existing_.test(slot)) continue;
                const QString text = cells_[slot][g].spellings[s];
                const int tag = cells_[slot][g].tag;
                handled[slot][g][s] = true;
                SlotSet collected;
                collected.set(slot);
                // Gathers the other slots holding exactly the same text, so that they share one
                // line: if slots 1 and 4 both hold it, the set is {1, 4}. Other groups of the same
                // slot are not gathered and get their own line.
                if (coincide && !excluded_.test(slot)) {
                    for (int q = 1; q <= slotCount_; ++q) {
                        const int other = slotAt_[q];
                        if (other == slot || excluded_.test(other) || !existing_.test(other)) continue;
                        for (int h = groupLow_; h <= groupHigh_; ++h)
                            for (int t = 0; t < SpellingsPerForm; ++t)
                                if (cells_[other][h].spellings[t] == text &&
                                    (!handled[other][h][t] || mayCoincide_[slot].test(other))) {
                                    handled[other][h][t] = true;
                                    collected.set(other);
                                }
                    }
                }
                const SyncretismRule* found = nullptr;
                // The sets must be equal: a rule for {1, 4} does not serve {1, 2, 4}. Code 0 in
                // the current column means the rule does not apply there.
                for (const SyncretismRule& rule : rules_)
                    if (rule.slotSet == collected && rule.codes[syncColumn_] != 0) {
                        found = &rule;
                        break;
                    }
                // With coinciding switched off the set holds a single slot, so a rule that merely
                // includes this slot is accepted, after an exact one has been looked for.
                if (!found && !coincide)
                    for (const SyncretismRule& rule : rules_)
                        if ((rule.slotSet & collected).any() && rule.codes[syncColumn_] != 0) {
                            found = &rule;
                            break;
                        }
                int code = 0;
                int second = 0;
                if (found) {
                    code = found->codes[syncColumn_] + codeOffset_;
                    second = found->secondCode + secondCodeOffset_;
                } else {
                    QString description = QString::asprintf("%s(%d) ", qUtf8Printable(slotNames_[slot]), g);
                    for (int q = 1; q <= slotCount_; ++q) {
                        const int other = slotAt_[q];
                        if (other == slot || !existing_.test(other)) continue;
                        for (int h = groupLow_; h <= groupHigh_; ++h)
                            for (int t = 0; t < SpellingsPerForm; ++t)
                                if (cells_[other][h].spellings[t] == text) {
                                    description +=
                                        QString::asprintf("%s(%d) ", qUtf8Printable(slotNames_[other]), h);
                                    // Releases the other holders of this text so that those the
                                    // loop has yet to reach get lines of their own. If {1, 2, 4}
                                    // has no rule, slot 1 is written alone; slot 2 then gathers
                                    // slot 4 and looks for {2, 4}.
                                    handled[other][h][t] = false;
                                }
                    }
                    // The set limits the message to one per text, although several slots may fail
                    // with the same form.
                    if (errors && reported.insert(text).second)
                        errors->append(QString::asprintf("Unknown synkretyzm: %s - %s (%s *%s)",
                                                         qUtf8Printable(text), qUtf8Printable(description),
                                                         qUtf8Printable(baseWord_), qUtf8Printable(code_)));
                    // The form is still written without a matching rule: a rule for this slot
                    // alone supplies the code, and failing that the default code stands.
                    code = defaultCode_;
                    SlotSet alone;
                    alone.set(slot);
                    for (const SyncretismRule& rule : rules_)
                        if (rule.slotSet == alone && rule.codes[syncColumn_] != 0) {
                            code = rule.codes[syncColumn_];
                            second = rule.secondCode;
                            break;
                        }
                }
                if (output) AddFormattedLine(*output, text, code, second, baseWord_, second != 0, tag);
            }
        }
    }
    (void)groups;
}

void TBaseInflectionModule::ShowTable() {
    InflectionOutputSink* display = owner_ ? owner_->display : nullptr;
    if (!display) return;
    QString heading = PartOfSpeechName(quint8(wordClass_), 0);
    // The test matters because an empty name has no first character to change.
    if (!heading.isEmpty()) heading[0] = heading.at(0).toUpper();
    heading += u' ' + GetLanguageName(language_, 0, false);
    if (!remark.isEmpty()) heading += QStringLiteral(" (") + remark + u')';
    // Each line goes out twice: bare for the list, and with a line break for the editor, whose
    // text is built up piece by piece.
    auto put = [display](const QString& line) {
        display->AddLine(line);
        display->AddText(line + u'\n');
    };
    put(heading);
    const bool several = groupHigh_ > groupLow_;
    for (int g = groupLow_; g <= groupHigh_; ++g) {
        for (int p = 1; p <= slotCount_; ++p) {
            const int slot = slotAt_[p];
            if (!existing_.test(slot)) continue;
            QString line = slotNames_[slot];
            if (several) line += QString::asprintf(" (%d)", g);
            line += u"\t ";
            bool firstSpelling = true;
            for (int s = 1; s <= SpellingsPerForm; ++s) {
                const QString text = GetSpelling(slot, g, s);
                // Goes on instead of stopping, since SetSpelling may have left an empty place
                // before a filled one.
                if (text.isEmpty()) continue;
                if (!firstSpelling) line += u'\t';
                firstSpelling = false;
                line += text;
                if (language_ == 15) line += QStringLiteral(" (") + KanaToLatin(text) + u')';
            }
            put(line);
        }
        put(QString());
    }
}

} // namespace wf
