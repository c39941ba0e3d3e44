#include "tests/engine/support/english_builder.h"

#include "engine/english/english_classes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/settings/option_table.h"

namespace wf::testing {

namespace {

std::shared_ptr<const TSettingsSnapshot> englishSnapshot(const std::function<void(TSettingsSnapshot&)>& settings) {
    return makeSnapshot(settings);
}

} // namespace

EnglishText::EnglishText(int target, const Data& data, const std::function<void(TSettingsSnapshot&)>& settings)
    : Factory(LanguageEnglish, LanguageGerman, std::make_shared<TEnglishPairFactory>()),
      Pair(LanguageEnglish, LanguageGerman), Target(target) {
    if (!data.Main.isEmpty()) Pair.main(data.Main);
    if (!data.Categories.isEmpty()) Pair.categories(data.Categories);
    if (!data.Collocations.isEmpty()) Pair.collocations(data.Collocations);
    List = std::make_unique<TExpressions>(LanguageEnglish, LanguageGerman, Pair.subset(), englishSnapshot(settings));
}

bool EnglishText::SetByName(TSettingsSnapshot& snapshot, const QString& name, const QVariant& value) {
    const TOptionInfo* info = FindOption(name);
    if (!info) return false;
    SetOptionValue(snapshot, *info, value);
    return true;
}

EnglishBuilder::EnglishBuilder(EnglishText& text) {
    TExpressions& list = *text.List;
    const int index = list.AppendExpression(std::make_unique<TExpressionEnHelpers>(&list));
    m_sentence = static_cast<TExpressionEnHelpers*>(list.GetItem(index));
    m_sentence->TargetLanguage = quint8(text.Target);
    m_sentence->GetWords()->TargetLanguage = quint8(text.Target);
}

TExprWordEn* EnglishBuilder::last() const {
    TBaseExprWords& list = words();
    return list.GetCount() > 0 ? dynamic_cast<TExprWordEn*>(list.WordAt(list.GetCount() - 1)) : nullptr;
}

EnglishBuilder& EnglishBuilder::word(const QString& text, int wordClass, int category) {
    TBaseExprWords& list = words();
    std::unique_ptr<TBaseExprWord> w = list.CreateWord();
    w->WordList = &list;
    w->Text = w->SourceToken = w->SurfaceText = w->BaseForm = text;
    w->WordClass = wordClass;
    w->Category = quint8(category);
    w->SourceLanguage = LanguageEnglish;
    w->TargetLanguage = m_sentence->TargetLanguage;
    const int index = list.AppendWord(std::move(w), QString(), QStringLiteral(" "));
    if (index == 0) {
        list.WordAt(0)->SentenceStart = 1;
        list.WordAt(0)->AddFeature(FeatFirstWord);
    }
    return *this;
}

EnglishBuilder& EnglishBuilder::set(const std::function<void(TExprWordEn&)>& values) {
    if (TExprWordEn* w = last()) values(*w);
    return *this;
}

EnglishBuilder& EnglishBuilder::base(const QString& form) {
    return set([&](TExprWordEn& w) { w.BaseForm = form; });
}
EnglishBuilder& EnglishBuilder::written(const QString& token) {
    return set([&](TExprWordEn& w) { w.SourceToken = w.SurfaceText = token; });
}
EnglishBuilder& EnglishBuilder::alt(int wordClass) {
    return set([&](TExprWordEn& w) { w.AltWordClass = wordClass; });
}
EnglishBuilder& EnglishBuilder::features(std::initializer_list<int> bits) {
    return set([&](TExprWordEn& w) {
        for (int bit : bits)
            w.AddFeature(bit);
    });
}
EnglishBuilder& EnglishBuilder::ed(int use) {
    return set([&](TExprWordEn& w) { w.CategoryMark1 = quint8(use); });
}
EnglishBuilder& EnglishBuilder::ing(int use) {
    return set([&](TExprWordEn& w) { w.CategoryMark2 = quint8(use); });
}
EnglishBuilder& EnglishBuilder::aux() {
    return set([](TExprWordEn& w) { w.AuxiliaryMark = 1; });
}
EnglishBuilder& EnglishBuilder::inverted() {
    return set([](TExprWordEn& w) { w.InvertedMark = 1; });
}
EnglishBuilder& EnglishBuilder::tense(int code) {
    return set([&](TExprWordEn& w) { w.FormCode = code; });
}
EnglishBuilder& EnglishBuilder::aspect(int code) {
    return set([&](TExprWordEn& w) { w.Aspect = code; });
}
EnglishBuilder& EnglishBuilder::voice(int code) {
    return set([&](TExprWordEn& w) { w.Voice = code; });
}
EnglishBuilder& EnglishBuilder::negation(int code) {
    return set([&](TExprWordEn& w) { w.Negation1 = code; });
}
EnglishBuilder& EnglishBuilder::dependent(int flag) {
    return set([&](TExprWordEn& w) { w.RuleValue6 = flag; });
}
EnglishBuilder& EnglishBuilder::targetForm(int code) {
    return set([&](TExprWordEn& w) { w.TargetFormCode = code; });
}
EnglishBuilder& EnglishBuilder::person(int digits) {
    return set([&](TExprWordEn& w) { w.PersonNumber = digits; });
}
EnglishBuilder& EnglishBuilder::targetPerson(int code) {
    return set([&](TExprWordEn& w) { w.TargetPersonNumber = code; });
}
EnglishBuilder& EnglishBuilder::degree(int value) {
    return set([&](TExprWordEn& w) { w.DerivedValue = value; });
}
EnglishBuilder& EnglishBuilder::entryOption(int bit) {
    return set([&](TExprWordEn& w) { w.EntryOptions |= quint32(1) << bit; });
}
EnglishBuilder& EnglishBuilder::capital() {
    return set([](TExprWordEn& w) { w.CapitalizedMark = 1; });
}
EnglishBuilder& EnglishBuilder::guessed() {
    return set([](TExprWordEn& w) { w.Guessed = 1; });
}
EnglishBuilder& EnglishBuilder::noOutput() {
    return set([](TExprWordEn& w) { w.ProducesOutput = 0; });
}

EnglishBuilder& EnglishBuilder::after(const QString& text) {
    TBaseExprWords& list = words();
    if (list.GetCount() > 0) list.GetBeforeAfter(list.GetCount() - 1).After = text;
    return *this;
}

EnglishBuilder& EnglishBuilder::group(int first, int last, int groupType, int kind, std::initializer_list<int> flags,
                                      const std::function<void(TBaseExprGroup&)>& values) {
    TBaseExprWords& list = words();
    const int g = list.AddGroup(first, groupType);
    if (g < 0) return *this;
    TBaseExprGroup* added = list.GetGroup(g);
    added->SetLast(last);
    added->Kind = quint8(kind);
    for (int flag : flags)
        added->IncludeFlag(flag);
    if (values) values(*added);
    return *this;
}

EnglishBuilder& EnglishBuilder::end(const QString& text) {
    words().TextAfter = text;
    return *this;
}

EnglishBuilder& EnglishBuilder::splitFlags(bool afterCommaQuote, bool endsCommaQuote, bool afterDoubleHyphen) {
    m_sentence->AfterCommaQuote = afterCommaQuote;
    m_sentence->EndsCommaQuote = endsCommaQuote;
    m_sentence->AfterDoubleHyphen = afterDoubleHyphen;
    return *this;
}

QString englishState(TExpressionEnHelpers& sentence, const FeatureSet& shown) {
    TBaseExprWords& list = *sentence.GetWords();
    QStringList lines;
    for (int i = 0; i < list.GetCount(); ++i) {
        TBaseExprWord* w = list.WordAt(i);
        const auto* en = dynamic_cast<const TExprWordEn*>(w);
        QString line = QStringLiteral("%1 %2 c%3 k%4").arg(i).arg(w->Text).arg(w->WordClass).arg(w->Category);
        if (w->CategoryMark1) line += QStringLiteral(" #%1").arg(w->CategoryMark1);
        if (w->CategoryMark2) line += QStringLiteral(" @%1").arg(w->CategoryMark2);
        if (w->FormCode) line += QStringLiteral(" vt%1").arg(w->FormCode);
        if (w->RuleValue6) line += QStringLiteral(" dep");
        if (en && en->AuxiliaryMark) line += QStringLiteral(" aux");
        if (en && en->InvertedMark) line += QStringLiteral(" inv");
        QStringList bits;
        for (int f = 0; f < int(w->Features.size()); ++f)
            if (w->Features.test(size_t(f)) && (shown.none() || shown.test(size_t(f)))) bits << QString::number(f);
        line += QStringLiteral(" {") + bits.join(u',') + u'}';
        const TBaseExprGroup* group = w->GetGroup();
        if (list.IsRealGroup(group))
            line += QStringLiteral(" g%1-%2:%3").arg(group->First).arg(group->Last).arg(group->Kind);
        lines << line;
    }
    return lines.join(u'\n');
}

} // namespace wf::testing
