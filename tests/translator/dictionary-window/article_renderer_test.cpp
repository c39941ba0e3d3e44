// The article renderer over entries built in memory: the runs it writes (text and style), the hidden
// ranges, and the positions the view has after the runs are appended.

#include "dictionary/entry/dictionary_entry.h"
#include "dictionary/entry/dictionary_meaning.h"
#include "foundation/language/language_table.h"
#include "foundation/ui/rich_text_routines.h"
#include "morphology/german_form_tables.h"
#include "platform/ui/text_edit_view.h"
#include "translator/dictionary-articles/article_builder.h"
#include "translator/dictionary-articles/article_renderer.h"
#include "translator/dictionary-window/article_view.h"

#include <QTextEdit>

#include <gtest/gtest.h>

namespace wf::testing {

using namespace Qt::StringLiterals;

namespace {

// Builds an entry in memory without any dictionary file. sub() adds a subentry and meaning() adds
// a meaning to it; both return references into the entry, so a test can set further fields such as
// Hidden or Rections afterwards.
struct EntryMaker {
    TTransDictionaryEntry entry;

    explicit EntryMaker(const QString& headword) { entry.Headword = headword; }

    TTransDictionarySubentry& sub(const QString& code, const QString& label = QString()) {
        TTransDictionarySubentry* made = entry.Subentries.Items(entry.Subentries.Add());
        made->Code = code;
        made->Label = label;
        // All subentries get the same homograph label, so the tests vary only the code, the label
        // and the meanings.
        made->HomographLabel = u"÷1"_s;
        return *made;
    }
    // Each word takes a translation slot of its own within one meaning. The notes run parallel to
    // the words and may be fewer; a missing or empty one leaves its slot without a note. The "*"
    // in front is added here, so tests pass only the code behind it.
    static TTransDictionaryMeaning& meaning(TTransDictionarySubentry& subentry, const QStringList& words,
                                            const QStringList& notes = {}) {
        TTransDictionaryMeaning* made = subentry.Meanings.Items(subentry.Meanings.Add());
        for (qsizetype i = 0; i < words.size(); ++i) {
            const int slot = made->AddTranslationSlot();
            made->SetTranslation(slot, words[i]);
            if (i < notes.size() && !notes[i].isEmpty()) made->SetNote(slot, u'*' + notes[i]);
        }
        return *made;
    }
};

// The interface language is fixed to English, which is why the expected labels read "noun", "verb"
// or "(reg.)" for each pair of languages.
TArticleContext pair(int source, int target) {
    TArticleContext context;
    context.Source = source;
    context.Target = target;
    context.InterfaceLanguage = LanguageEnglish;
    return context;
}

// The runs as "style:text" pieces, "_" for a blank, "¶" for a paragraph end, ">f/l" for indents.
QString runs(const TArticleBuilder& article) {
    // Neighbouring runs of the same style stay separate pieces, so the expected strings also fix
    // where the renderer splits its text. Flags such as Small do not show here and need a check of
    // their own.
    QStringList pieces;
    for (const TArticleRun& run : article.Runs()) {
        switch (run.Kind) {
        case TArticleRunKind::Text:
            pieces.append(QStringLiteral("%1:%2").arg(run.Style).arg(run.Text));
            break;
        case TArticleRunKind::Blank: pieces.append(u"_"_s); break;
        case TArticleRunKind::ParagraphEnd: pieces.append(u"¶"_s); break;
        case TArticleRunKind::Indent:
            pieces.append(QStringLiteral(">%1/%2").arg(run.FirstLineIndentPoints).arg(run.LeftIndentPoints));
            break;
        }
    }
    return pieces.join(u'|');
}

// Renders into a fresh builder, whose positions therefore start at 0. Kind 4 is the value that
// brings the user dictionary mark.
TArticleBuilder render(const TTransDictionaryEntry& entry, const TArticleContext& context, int kind = 0,
                       bool phrases = false) {
    TArticleBuilder article;
    TArticleRenderer(context, article).RenderEntry(entry, kind, false, phrases, QString());
    return article;
}

// The runs appended to a real view: its text must be the builder's, every hidden range must read back as
// the builder's piece there.
void expectSameDocument(const TArticleBuilder& article) {
    // The view must be empty before the runs are appended, as the builder counted from 0. If one
    // run took a different number of positions in the view, each hidden range behind it would cut
    // the wrong characters; comparing the length, the whole text and each range catches that.
    QTextEdit edit;
    TextEditView view(&edit);
    AppendArticleRuns(&view, article);
    EXPECT_EQ(view.length(), article.Position());
    EXPECT_EQ(GetRichEditText(&view), article.Text());
    for (const auto& [start, end] : article.HiddenRanges())
        EXPECT_EQ(view.textRange(start, end - start), article.Text().mid(start, end - start));
}

} // namespace

TEST(ArticleRenderer, OneSharedLabelAgainstOneLabelPerSubentry) {
    EntryMaker shared(u"bank"_s);
    EntryMaker::meaning(shared.sub(u"1"_s), {u"Bank"_s}, {u"27"_s});
    EntryMaker::meaning(shared.sub(u"1"_s), {u"Ufer"_s}, {u"33"_s});
    const TArticleBuilder one = render(shared.entry, pair(LanguageEnglish, LanguageGerman));
    // Both subentries have code 1, so "noun" is written once above them and the numbers follow
    // without a label.
    EXPECT_EQ(runs(one),
              u"0:bank|¶|9:noun |¶|¶|5:1. |5:Bank|12: (|10:f|12:)|¶|5:2. |5:Ufer|12: (|10:n|12:)|¶|¶"_s);

    EntryMaker different(u"book"_s);
    EntryMaker::meaning(different.sub(u"1"_s), {u"Buch"_s}, {u"321"_s});
    EntryMaker::meaning(different.sub(u"6"_s), {u"buchen"_s}, {u"40t"_s});
    const TArticleBuilder each = render(different.entry, pair(LanguageEnglish, LanguageGerman));
    // Codes 1 and 6 give different labels, so the shared line is left out and each number is
    // followed by its own label. The note "40t" of the verb adds no bracket, while the noun's note
    // gives its gender.
    EXPECT_EQ(runs(each), u"0:book|¶|¶|5:1. |9:noun |5:Buch|12: (|10:n|12:)|¶|5:2. |9:verb |5:buchen|¶|¶"_s);
    expectSameDocument(each);
}

TEST(ArticleRenderer, ATrailingHiddenMeaningHidesItsSeparatorAndCopiesWithoutBoth) {
    EntryMaker maker(u"big"_s);
    TTransDictionarySubentry& adjective = maker.sub(u"4"_s);
    EntryMaker::meaning(adjective, {u"groß"_s});
    EntryMaker::meaning(adjective, {u"schwer"_s});
    // ProductHidden keeps the meaning in the document, but as hidden text. Hidden, used further
    // down, keeps it out of the runs altogether.
    EntryMaker::meaning(adjective, {u"wichtig"_s}).ProductHidden = true;
    // A meaning not shown at all after it changes nothing.
    EntryMaker::meaning(adjective, {u"dick"_s}).Hidden = true;
    const TArticleBuilder article = render(maker.entry, pair(LanguageEnglish, LanguageGerman));
    // Style 6 is the hidden text. The separator in front of "wichtig" has to be hidden with it, or
    // the visible line would end in a stray comma after "schwer".
    EXPECT_EQ(runs(article), u"0:big|¶|9:adj. |¶|¶|5:1. |5:groß|5:, |5:schwer|6:, |6:wichtig |¶|¶"_s);
    // The separator and the word stay two ranges although they touch. Counting a paragraph end as
    // one position, the separator takes 26 to 28 and "wichtig " with its blank 28 to 36.
    ASSERT_EQ(article.HiddenRanges().size(), 2);
    EXPECT_EQ(article.Text().mid(article.HiddenRanges()[0].first,
                                 article.HiddenRanges()[0].second - article.HiddenRanges()[0].first),
              u", "_s);
    // The builder's text ends a paragraph with "\r", so this also proves that nothing visible
    // stands between "schwer" and the end of the line.
    EXPECT_TRUE(article.VisibleText().contains(u"groß, schwer\r"_s)) << article.VisibleText().toStdString();
    EXPECT_FALSE(article.VisibleText().contains(u"wichtig"_s));
    EXPECT_FALSE(article.VisibleText().contains(u"dick"_s));
    expectSameDocument(article);
}

TEST(ArticleRenderer, InfinitiveToAndSichD) {
    EntryMaker polish(u"iść"_s);
    // The two slots are the words of one meaning, joined by a blank. The leading "to" is dropped
    // under this code, but its blank is still written, hence the "_" directly after the number.
    EntryMaker::meaning(polish.sub(u"8"_s), {u"to"_s, u"go"_s});
    const TArticleBuilder english = render(polish.entry, pair(LanguagePolish, LanguageEnglish));
    EXPECT_TRUE(runs(english).contains(u"|5:1. |_|5:go|¶"_s)) << runs(english).toStdString();
    EXPECT_FALSE(runs(english).contains(u":to"_s));

    EntryMaker maker(u"wash"_s);
    // The "D" at the end of "sichD" is a mark in the data and must not reach the article.
    EntryMaker::meaning(maker.sub(u"6"_s), {u"sichD"_s, u"waschen"_s});
    const TArticleBuilder german = render(maker.entry, pair(LanguageEnglish, LanguageGerman));
    EXPECT_TRUE(runs(german).contains(u"|5:sich|_|5:waschen|"_s)) << runs(german).toStdString();
    // Into English the dictionaries' joining marks go: "÷÷" is a hyphen, "÷" nothing, "of%" plain "of".
    EntryMaker marks(u"dobrze znany"_s);
    EntryMaker::meaning(marks.sub(u"2"_s), {u"well÷÷known"_s, u"out÷side"_s, u"of%"_s});
    const QString english2 = runs(render(marks.entry, pair(LanguagePolish, LanguageEnglish)));
    EXPECT_TRUE(english2.contains(u"|5:well-known|_|5:outside|_|5:of|"_s)) << english2.toStdString();
    // An English participle adjective's "$" is the verb it comes from.
    EntryMaker participle(u"abashed"_s);
    EntryMaker::meaning(participle.sub(u"4"_s), {u"$"_s});
    EXPECT_TRUE(
        runs(render(participle.entry, pair(LanguageEnglish, LanguageGerman))).contains(u"|5:abash|"_s));
}

TEST(ArticleRenderer, BattleWithoutCode41AndGesetzWithoutCaseGovernments) {
    EntryMaker battle(u"battle"_s);
    EntryMaker::meaning(battle.sub(u"1"_s), {u"Schlacht"_s});
    // It is the headword together with code 41 that drops this subentry. The code alone does not:
    // the case government test below renders its meaning under 41.
    EntryMaker::meaning(battle.sub(u"41"_s), {u"kämpfen"_s});
    const QString shown = render(battle.entry, pair(LanguageEnglish, LanguageGerman)).Text();
    EXPECT_TRUE(shown.contains(u"Schlacht"_s));
    EXPECT_FALSE(shown.contains(u"kämpfen"_s));

    // Both headwords get identical data, and "Antrag" serves as the control. If the source
    // preposition is missing only for "Gesetz", the headword must be the reason.
    for (const QString& headword : {u"Gesetz"_s, u"Antrag"_s}) {
        EntryMaker maker(headword);
        TTransDictionaryMeaning& meaning = EntryMaker::meaning(maker.sub(u"31"_s), {u"ustawa"_s});
        TTransDictionaryRection* rection = meaning.Rections.Items(meaning.Rections.Add());
        rection->SourcePreposition = u"über"_s;
        rection->SourceCaseText = u"4"_s;
        rection->TargetPreposition = u"o"_s;
        rection->TargetCaseText = u"6"_s;
        // The target is Polish because no case governments are written between English and German,
        // so that pair could not show the difference.
        const QString text = render(maker.entry, pair(LanguageGerman, LanguagePolish)).Text();
        EXPECT_EQ(text.contains(u"(über"_s), headword != u"Gesetz") << text.toStdString();
    }
}

// One case government and the pieces it should give. The cases are digits held as text, as in the
// dictionary's fields; person and thing go into JFlag and EFlag and choose the German placeholder.
struct RectionCase {
    int source;
    int target;
    const char16_t* sourcePreposition;
    const char16_t* sourceCase;
    const char16_t* targetPreposition;
    const char16_t* targetCase;
    bool person;
    bool thing;
    const char16_t* expected; // the pieces after the translation; empty: none
};

TEST(ArticleRenderer, CaseGovernmentsPerDirectionAndCase) {
    // For a German source with case 3 and no preposition, person gives "jemandem" and thing gives
    // "einer Sache"; with neither flag, case 2 gives the general "jd/etw.". With a preposition,
    // "an2" loses its digit and thing gives "an etwas". The target placeholder names person and
    // thing together and follows the target case, so 3 gives "komuś/czemuś" in Polish.
    const RectionCase cases[] = {
        {LanguageGerman, LanguagePolish, u"", u"3", u"", u"3", true, false,
         u"11: (jemandem: |11:komuś/czemuś)"},
        {LanguageGerman, LanguagePolish, u"an2", u"4", u"o", u"4", false, true,
         u"11: (an etwas: |11:o |11:kogoś/coś)"},
        {LanguageGerman, LanguagePolish, u"", u"3", u"", u"3", false, true,
         u"11: (einer Sache: |11:komuś/czemuś)"},
        {LanguageGerman, LanguagePolish, u"", u"2", u"", u"2", false, false,
         u"11: (jd/etw.: |11:kogoś/czegoś)"},
        {LanguagePolish, LanguageEnglish, u"na", u"4", u"for", u"", false, false,
         u"11: (na kogoś/coś: |11:for |11:sb/sth)"},
        {LanguagePolish, LanguageRussian, u"", u"5", u"", u"5", false, false,
         u"11: (kimś/czymś: |11:kem/čem)"},
        // The source case of an English source is not written; a target case outside 1-6 writes nothing.
        {LanguageEnglish, LanguagePolish, u"of", u"2", u"", u"2", false, false,
         u"11: (of sb/sth: |11:kogoś/czegoś)"},
        {LanguageGerman, LanguagePolish, u"", u"3", u"", u"7", true, false, u""},
        // No case governments between English and German.
        {LanguageEnglish, LanguageGerman, u"on", u"", u"auf", u"4", false, false, u""},
        {LanguageGerman, LanguageEnglish, u"auf", u"4", u"on", u"", false, false, u""},
    };
    for (const RectionCase& c : cases) {
        EntryMaker maker(u"wort"_s);
        TTransDictionaryMeaning& meaning = EntryMaker::meaning(maker.sub(u"41"_s), {u"słowo"_s});
        TTransDictionaryRection* rection = meaning.Rections.Items(meaning.Rections.Add());
        rection->SourcePreposition = QString::fromUtf16(c.sourcePreposition);
        rection->SourceCaseText = QString::fromUtf16(c.sourceCase);
        rection->TargetPreposition = QString::fromUtf16(c.targetPreposition);
        rection->TargetCaseText = QString::fromUtf16(c.targetCase);
        rection->JFlag = c.person;
        rection->EFlag = c.thing;
        const QString all = runs(render(maker.entry, pair(c.source, c.target)));
        // Cuts out what stands between the translation and the end of its paragraph. The section
        // starts with the joining "|", which mid(1) removes. Without a case government the section
        // begins with "|¶", so left(0) gives an empty string and mid(1) leaves it empty, which
        // matches the empty expectation.
        QString after = all.section(u"5:słowo"_s, 1);
        after = after.left(after.indexOf(u"|¶"_s)).mid(1);
        EXPECT_EQ(after, QString::fromUtf16(c.expected)) << all.toStdString();
    }
}

TEST(ArticleRenderer, ScottishDialectLine) {
    EntryMaker maker(u"bairn"_s);
    // The label "===%" makes this subentry a dialect line: its text replaces the part of speech,
    // and the only subentry gets no number.
    TTransDictionarySubentry& dialect = maker.sub(u"Ą"_s, u"===%"_s);
    EntryMaker::meaning(dialect, {u"a"_s, u"child"_s});
    EntryMaker::meaning(dialect, {u"the"_s, u"baby"_s});
    const TArticleBuilder article = render(maker.entry, pair(LanguageEnglish, LanguageGerman));
    // The articles "a" and "the" are dropped together with their blanks, unlike the "to" of an
    // infinitive, whose blank stays. The two meanings are joined by a comma.
    EXPECT_EQ(runs(article), u"0:bairn|¶|¶|5:(scottish dialect) = |5:child|5:, |5:baby|¶|¶"_s);
    // The text runs cannot show the Small flag, so it is read from the run itself. Index 3 is the
    // dialect label, after the headword and two paragraph ends; the assertion keeps the access
    // within the list.
    ASSERT_GE(article.Runs().size(), 4);
    EXPECT_TRUE(article.Runs()[3].Small) << "dialect lines are small";
}

TEST(ArticleRenderer, PhrasesAreIndentedAndTheirExtraTextsHidden) {
    EntryMaker maker(u"house"_s);
    EntryMaker::meaning(maker.sub(u"1"_s), {u"Haus"_s}, {u"324"_s});
    TTransDictionaryPhrase* phrase = maker.entry.Phrases.Items(maker.entry.Phrases.Add());
    phrase->Key = u"on the house"_s;
    phrase->Text = u"aufs Haus"_s;
    phrase->HiddenItem = u"gratis"_s;
    const TArticleBuilder article = render(maker.entry, pair(LanguageEnglish, LanguageGerman), 0, true);
    // The indent is set before the phrase and taken back to 0/0 after its paragraph end. The extra
    // text comes after the phrase's translation in the hidden style.
    EXPECT_TRUE(runs(article).endsWith(u"|¶|¶|>5/10|4:on the house |5:aufs Haus|6:gratis|¶|>0/0|¶"_s))
        << runs(article).toStdString();
    EXPECT_FALSE(article.VisibleText().contains(u"gratis"_s));

    QTextEdit edit;
    TextEditView view(&edit);
    AppendArticleRuns(&view, article);
    // The view was empty before the runs, so an index in the builder's text is also a position in
    // the view. An empty selection is enough to read the format of the paragraph around it.
    view.setSelection(article.Text().indexOf(u"on the house"_s), 0);
    // A point is 20 twips, so the left indent of 10 points reads as 200. The first line is
    // measured from the left indent: 5 - 10 = -5 points, or -100 twips.
    EXPECT_EQ(view.paragraphFormat().leftIndentTwips, 200);
    EXPECT_EQ(view.paragraphFormat().firstLineIndentTwips, -100);
    // The end of the document must be back at the margin, or an entry appended after the phrases
    // would be indented too.
    view.setSelection(view.length(), 0);
    EXPECT_EQ(view.paragraphFormat().leftIndentTwips, 0);
}

TEST(ArticleRenderer, UserDictionaryMarkAndIrregularFormsOfThePartsOfSpeechShown) {
    EntryMaker maker(u"go"_s);
    EntryMaker::meaning(maker.sub(u"7"_s), {u"gehen"_s});
    // The irregular forms come first and the user dictionary mark closes the headword line. With
    // only a verb subentry, no plural is shown.
    const QString shown = runs(render(maker.entry, pair(LanguageEnglish, LanguageGerman), 4));
    EXPECT_TRUE(shown.startsWith(u"0:go|3:  ps |2:went|3:  pp |2:gone|3:  [user dictionary]|¶"_s))
        << shown.toStdString();
    // The plural of a noun; "go" with a noun subentry has its plural too.
    EntryMaker noun(u"mouse"_s);
    EntryMaker::meaning(noun.sub(u"1"_s), {u"Maus"_s});
    EXPECT_TRUE(runs(render(noun.entry, pair(LanguageEnglish, LanguageGerman)))
                    .startsWith(u"0:mouse|3:  pl |2:mice|¶"_s));
    // The noun is added after the verb, yet its plural is written before the past forms, so the
    // order on the headword line does not follow the order of the subentries.
    EntryMaker::meaning(maker.sub(u"1"_s), {u"Versuch"_s});
    EXPECT_TRUE(runs(render(maker.entry, pair(LanguageEnglish, LanguageGerman)))
                    .startsWith(u"0:go|3:  pl |2:goes|3:  ps "_s));
}

TEST(ArticleRenderer, PositionsCountParagraphEndsAndCombiningMarks) {
    // The builder starts at 3, the length of the "pre" that the view holds below. Its positions
    // are therefore those of the view, while indexes into its own text still begin at 0.
    TArticleBuilder article(3);
    article.Write(u"ab"_s, 0, LanguageEnglish);
    article.NewLine();
    article.Write(u"e^"_s, 17, LanguagePolish);  // the circumflex as U+0302
    article.Write(u"x^y"_s, 15, LanguagePolish); // the raised "i"
    article.Write(u"hidden"_s, ArticleHiddenStyle, LanguageGerman);
    article.Write(u"da\u00B4"_s, 5, LanguageRussian); // the acute as U+0301
    // Counted from 3: "ab" ends at 5, the paragraph end at 6, the e with its combining circumflex
    // at 8 and the three characters of "x^y" at 11. The six letters of "hidden" then reach 17.
    EXPECT_EQ(article.HiddenRanges(), (QList<QPair<int, int>>{{11, 17}}));

    QTextEdit edit;
    TextEditView view(&edit);
    // This text must be as long as the builder's start value. With another length each hidden
    // range would be off by the difference.
    InsertText(&view, u"pre"_s);
    AppendArticleRuns(&view, article);
    EXPECT_EQ(view.length(), article.Position());
    EXPECT_EQ(GetRichEditText(&view).mid(3), article.Text());
    EXPECT_EQ(view.textRange(11, 6), u"hidden"_s);
    // Position 17 in the view is index 14 in the builder's text, because of the offset of 3. The
    // acute is a position of its own, the third of this piece, at 19.
    EXPECT_EQ(view.textRange(17, 3), article.Text().mid(14, 3));
    EXPECT_EQ(view.textRange(19, 1), QString(QChar(0x0301)));
    EXPECT_EQ(article.Text().mid(3, 2), u"e\u0302"_s);
}

// The pronunciation store of a test: counts its lookups.
struct CountingStore : TArticleLookupsInterface {
    QString StoredPronunciation(const QString&) override {
        ++calls;
        return value;
    }
    // Shows whether the renderer asked the store at all, which the finished article cannot tell
    // when no pronunciation line is written.
    int calls = 0;
    QString value;
};

TEST(ArticlePronunciation, StoredAndEmptyPronunciations) {
    EntryMaker maker(u"cat"_s);
    EntryMaker::meaning(maker.sub(u"1"_s), {u"Katze"_s});
    CountingStore store;
    store.value = u"{k#t}"_s;
    TArticleContext context = pair(LanguageEnglish, LanguageGerman);
    // The context holds only a pointer, so the store has to outlive each render that uses this
    // context.
    context.Lookups = &store;
    const QString withStore = runs(render(maker.entry, context));
    // The stored respelling is converted before it is written: "#" becomes "æ" and the braces
    // become square brackets.
    EXPECT_TRUE(withStore.startsWith(u"0:cat|¶|13:[kæt]|¶|"_s)) << withStore.toStdString();
    EXPECT_EQ(store.calls, 1);

    // The entry's own pronunciation comes first; "[]" gives no line.
    maker.entry.HeadwordBracket = u"[]"_s;
    const QString empty = runs(render(maker.entry, context));
    EXPECT_TRUE(empty.startsWith(u"0:cat|¶|9:noun |¶"_s)) << empty.toStdString();
    // Still 1: even an empty "[]" in the entry counts as its own pronunciation, so the renderer
    // does not fall back to the store.
    EXPECT_EQ(store.calls, 1);

    // Mode 2 reads neither the entry nor the store; values above 2 read as 0.
    maker.entry.HeadwordBracket.clear();
    // The entry's bracket was cleared just before, so a lookup would be due in the other modes. An
    // unchanged count shows that mode 2 stops before it.
    context.DisplayPronunciation = 2;
    EXPECT_FALSE(runs(render(maker.entry, context)).contains(u"13:"_s));
    EXPECT_EQ(store.calls, 1);
    context.DisplayPronunciation = 7;
    EXPECT_TRUE(runs(render(maker.entry, context)).contains(u"13:[kæt]"_s));
    // Polish letters: the ł and ż of the respelling in the transcription font, the rest phonetic.
    store.value = u"{*wo:tër}"_s;
    context.DisplayPronunciation = 1;
    // The change of font for "ł" splits one word into three runs, 13, 14 and 13. In this mode the
    // length mark ":" is dropped and "*" becomes the stress mark.
    EXPECT_TRUE(runs(render(maker.entry, context)).contains(u"|13:[ˈ|14:ł|13:otər]|¶|"_s))
        << runs(render(maker.entry, context)).toStdString();
    context.DisplayPronunciation = 0;
    // The same stored string in mode 0 gives full phonetic signs, with the length mark kept and
    // the whole word in one run of style 13.
    EXPECT_TRUE(runs(render(maker.entry, context)).contains(u"|13:[ˈwɔːtər]|¶|"_s));
}

TEST(ArticlePronunciation, RussianMultiWordHeadwordUnderEachDisplayValue) {
    EntryMaker maker(u"dobroe utro"_s);
    EntryMaker::meaning(maker.sub(u"1"_s), {u"dzień dobry"_s});
    TArticleContext context = pair(LanguageRussian, LanguagePolish);
    // Indexed by the display value: the style expected for the line under the headword, with 0 for
    // no line. The entry for 5 covers a value above the range in use, which must behave like 0 and
    // write nothing.
    const int styles[] = {0, 16, 17, 17, 17, 0};
    for (int value = 0; value <= 5; ++value) {
        context.RuDisplayUnderEntry = value;
        const TArticleBuilder article = render(maker.entry, context);
        ASSERT_GE(article.Runs().size(), 3);
        // Runs 0 and 1 are the headword and its paragraph end, so the line can only be run 2. When
        // it is absent, run 2 must not be text at all.
        const TArticleRun& line = article.Runs()[2];
        if (styles[value] == 0) {
            EXPECT_NE(line.Kind, TArticleRunKind::Text) << "no line under value " << value;
            EXPECT_FALSE(line.Style >= 15 && line.Style <= 17 && line.Kind == TArticleRunKind::Text);
        } else {
            EXPECT_EQ(line.Kind, TArticleRunKind::Text) << value;
            EXPECT_EQ(line.Style, styles[value]) << value;
            EXPECT_TRUE(line.Text.startsWith(u'(') && line.Text.endsWith(u')')) << line.Text.toStdString();
        }
        // The transliterated lines may contain combining marks, so the positions are compared with
        // a real view for each display value.
        expectSameDocument(article);
    }
}

} // namespace wf::testing

namespace wf::testing {
namespace {

// Differs from pair() only in the DictionaryProgram flag, so a difference between the two
// renderings of one entry comes from that flag.
TArticleContext dictionaryProgram(int source, int target) {
    TArticleContext context = pair(source, target);
    context.DictionaryProgram = true;
    return context;
}

} // namespace

TEST(ArticleRenderer, TheDictionaryProgramShowsGermanGenderIrregularityAndNounForms) {
    // Into German: each translation's gender, "irreg." for an irregular verb, a noun's forms.
    EntryMaker maker(u"bank"_s);
    EntryMaker::meaning(maker.sub(u"1"_s), {u"Haus"_s}, {u"324"_s});
    EntryMaker::meaning(maker.sub(u"7"_s), {u"singen"_s}, {u"52"_s});
    const QString program = runs(render(maker.entry, dictionaryProgram(LanguageEnglish, LanguageGerman)));
    // The expected forms come from the formatter the morphology offers, so this test fixes where
    // they stand in the article, not how they are worded. The assertion after it rules out an
    // empty result, with which the check would prove nothing.
    const QString forms = FormatGermanNounForms(u"Haus"_s, u"324"_s, false);
    ASSERT_FALSE(forms.isEmpty());
    EXPECT_TRUE(program.contains(u"|5:Haus|12: (|10:n|11: "_s + forms + u"|12:)|"_s))
        << program.toStdString();
    // The verb has no gender, so "irreg." stands alone in its bracket.
    EXPECT_TRUE(program.contains(u"|5:singen|12: (|11:irreg.|12:)|"_s)) << program.toStdString();
    // The translator shows the gender of a noun's only translation alone.
    const QString translator = runs(render(maker.entry, pair(LanguageEnglish, LanguageGerman)));
    EXPECT_TRUE(translator.contains(u"|5:Haus|12: (|10:n|12:)|"_s)) << translator.toStdString();
    // The translator is given the same note "52" and still writes no verb class for a translation.
    EXPECT_FALSE(translator.contains(u"irreg."_s));
}

TEST(ArticleRenderer, TheDictionaryProgramLabelsGermanHeadwordsWithFormsOrVerbClass) {
    // programClass is the exact string for the dictionary program, including the blank at its end.
    // An empty translatorClass means that the translator must write no such label.
    struct Case {
        QString headword, code, programClass, translatorClass;
    };
    // The translator reduces the label to irregularity: "anfangen" loses "sep." and "pp without
    // ge", "fahren" loses its auxiliary, and "gehen", "machen" and "aufmachen" get nothing. For a
    // noun the dictionary program shows the forms instead of a verb class.
    const QList<Case> cases = {
        {u"Haus"_s, u"324"_s, FormatGermanNounForms(u"Haus"_s, u"324"_s, false) + u' ', QString()},
        {u"fahren"_s, u"52s"_s, u"(irreg., perf. with sein) "_s, u"(irreg.) "_s},
        {u"gehen"_s, u"50s"_s, u"(perf. with sein) "_s, QString()},
        {u"machen"_s, u"42"_s, u"(reg.) "_s, QString()},
        {u"aufmachen"_s, u"82"_s, u"(reg. sep.) "_s, QString()},
        {u"anfangen"_s, u"91"_s, u"(irreg. sep., pp without ge) "_s, u"(irreg.) "_s},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.headword.toStdString());
        TArticleBuilder article;
        const TArticleContext context = dictionaryProgram(LanguageGerman, LanguageEnglish);
        TArticleRenderer renderer(context, article);
        // Asks the renderer for the label directly, without rendering an entry; the translator's
        // side is checked below on the finished article.
        EXPECT_EQ(renderer.germanHeadwordClass(item.headword, item.code), item.programClass);
        EntryMaker maker(item.headword);
        EntryMaker::meaning(maker.sub(item.code), {u"word"_s});
        const QString translator = runs(render(maker.entry, pair(LanguageGerman, LanguageEnglish)));
        // An empty label cannot be searched for, as each text contains it. The absence of style
        // 11, in which these labels are written, is checked instead.
        if (item.translatorClass.isEmpty())
            EXPECT_FALSE(translator.contains(u"11:"_s)) << translator.toStdString();
        else
            EXPECT_TRUE(translator.contains(u"|11:"_s + item.translatorClass + u'|'))
                << translator.toStdString();
    }
}

} // namespace wf::testing

namespace wf::testing {

TEST(ArticleRenderer, TheQualifierDisplayShowsCodesAndMarksPrimaryMeanings) {
    EntryMaker maker(u"book"_s);
    TTransDictionarySubentry& noun = maker.sub(u"1"_s);
    EntryMaker::meaning(noun, {u"Buch"_s}, {u"321"_s}).Preferred = true;
    EntryMaker::meaning(noun, {u"Heft"_s}, {u"31"_s});
    TArticleContext context = pair(LanguageEnglish, LanguageGerman);
    const QString plain = runs(render(maker.entry, context));
    // The meaning is already marked as preferred here, so the mark must depend on ShowQualifiers
    // and not on the flag alone.
    EXPECT_FALSE(plain.contains(u"(+)"_s));
    context.ShowQualifiers = true;
    const QString shown = runs(render(maker.entry, context));
    EXPECT_TRUE(shown.contains(u"5:(1) |9:noun "_s)) << shown.toStdString();
    // The order is fixed: number, "(+) ", translation, then the note's code with a blank in front
    // and without its "*", and the gender bracket last.
    EXPECT_TRUE(shown.contains(u"5:1. |5:(+) |5:Buch|5: 321|12: ("_s)) << shown.toStdString();
    EXPECT_TRUE(shown.contains(u"|5:Heft|5: 31|"_s)) << shown.toStdString();
}

} // namespace wf::testing
