// Passive clauses the targets cannot say the English way: giving verbs (the retained object becomes the
// target subject, the English subject a dative: "Ihm wurde ein Buch gegeben"), passives with a stranded
// preposition ("arrive at", "refer to"), and saying, telling and expecting verbs before an infinitive
// (an impersonal clause with a "that" clause: "Man sagt, dass er reich ist"). Also "be over" and "be on"
// joined into one verb, predicative "over", "fairly" and "ever" after a "no" subject.

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/english/common/target_codes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"

using namespace Qt::StringLiterals;

namespace wf {

using namespace english;

namespace {

// Values for the infinitive's TargetFormCode in the Polish branches of RestructurePassives: this
// one goes with "by " after telling verbs, the finite one below with ", że " after expecting
// verbs.
constexpr int TargetFormConditionalInfinitive = 27;
constexpr int TargetFormFinite = 3;

const TTagList PassivesGivingVerbs{
    u"<grant><give><given><hand><lend><offer><promise><show><sell><buy><pay><accord>"
    u"<allot><award><guarantee><teach><refuse>"};
const TTagList PassivesPersonalPronouns{
    u"<I><me><we><us><he><him><she><her><they><them><you><you1><you2><thou>"};
// Looked up as '<' + base form + space + preposition + '>', so the brackets make only a whole
// entry match. A new entry needs the base form: "arrive at", not "arrived at".
const TTagList StrandedVerbs{u"<arrive at><refer to>"};
// The infinitive is searched for only when the verb is in this list, so each entry of TellingVerbs
// and ExpectingVerbs has to be repeated here or its own treatment is never reached.
const TTagList SayingVerbs{u"<say><think><rumour><rumor><suppose><rumoured><rumored><supposed><report>"
                                    u"<reported><tell><order><command><expect><expected>"};
const TTagList TellingVerbs{u"<tell><order><command>"};
const TTagList ExpectingVerbs{u"<expect><expected>"};
// Any of these words anywhere in the text stops "be" and its particle from being joined.
const TTagList PassivesClauseWords{
    u"<that3><that5><who><who1><who2><whom><whom1><what><which><which1><which1S>"
    u"<which2><RELAT1><RELAT1co><RELAT1kto><RELAT2>"};

// The text and the flag are set together. A null group is ignored.
void placeBefore(TBaseExprGroup* g, const QString& text) {
    if (!g) return;
    g->TextsBefore.append(text);
    g->IncludeFlag(GFlagWordPlacedBefore);
}

} // namespace

// Runs over all words by index and edits the list on the way. Joining "be" with "on" or "over" is
// tried first; a Polish "over" that could not be joined becomes a predicative adjective instead.
// "fairly" and "ever" are handled last, for Polish only.
void TExpressionEn::JoinPredicativeParticles() {
    const bool polish = TargetLanguage == TargetPolish;
    for (int i = 0; i < GetWords()->GetCount(); ++i) {
        // Read again on each pass, because joining a verb with its particle deletes a word.
        const int count = GetWords()->GetCount();
        // 1. "Game over": a noun and a closing adverb
        if (categoryOf(i) == CatAdverb && i == count - 1 && i == 1 && categoryOf(0) == CatNoun) {
            if (polish && textIs(i, u"over")) renderWord(i, u"skończony *5"_s);
            continue;
        }
        if (categoryOf(i) == CatAdverb && textIn(i, u"<on><over>"_tags)) {
            const int v = FindClauseMainVerb(i, false);
            const int s = FindClauseSubject(i, true);
            int f = -1, l = -1;
            GetClauseBounds(i, f, l);
            // The scan covers the whole text from word 0, not just the clause of the particle.
            bool clauseWord = false;
            for (int n = 0; n < count && !clauseWord; ++n)
                clauseWord = textIn(n, PassivesClauseWords);
            // The particle must belong to a clause that ends the text, ends in a comma, or is
            // followed by a preposition or conjunction. This keeps out "on" and "over" where the
            // clause runs on in some other way.
            const bool closes = l == count - 1 || categoryOf(l + 1) == CatPreposition ||
                                categoryOf(l + 1) == CatConjunction || textIs(l, u",");
            if (s >= 0 && s < v && v < i && baseFormIs(v, u"be") && !clauseWord && closes) {
                TBaseExprGroup* sg = realGroupOf(s);
                const int sFirst = sg ? int(sg->First) : s;
                const int sLast = sg ? int(sg->Last) : s;
                // A negative result means that only adverbials, or nothing, stand before the
                // subject, so the join is tried only for a subject that opens the text.
                if (SkipAdverbials(sFirst - 1, true) < 0) {
                    // x walks from the end of the subject to the verb, passing one "of" phrase
                    // ("the end of the war") and jumping over a verb chain. If it does not land on
                    // v, something else stands between them and the words stay apart.
                    int x = sLast + 1;
                    if (textIs(x, u"of") && IsInPrepositionalGroup(x + 1)) x = realGroupOf(x + 1)->Last + 1;
                    if (HasChainHeadFeature(x)) x = v;
                    if (x == v && SkipAdverbialsAndNot(v + 1) >= i && polish) {
                        TBaseExprWord* verb = wordOf(v);
                        // In "The war was over" v is 2 and i is 3: word 2 becomes "was over", is
                        // looked up as "be over", and word 3 is deleted. The particle's text must
                        // be read before the deletion; v lies before i, so its index stays valid.
                        verb->AssignText(verb->Text + u' ' + wordOf(i)->Text);
                        LookUpWordAs(v, u"be "_s + wordOf(i)->Text, QString(), ClassNotSet);
                        GetWords()->DeleteWord(i);
                        --i; // the same index again
                        continue;
                    }
                }
                // Reached when the join above was not made. "on" is left as it is.
                if (polish && textIs(i, u"over")) {
                    wordOf(i)->WordClass = ClassEnAdjective;
                    renderWord(i, u"skończony *5"_s);
                    // A particle outside any noun group gets a group of its own, since the
                    // agreement flags that let the adjective follow the subject's gender and
                    // number sit on a group.
                    if (!nounGroupOf(i)) {
                        const int gi = GetWords()->AddGroup(i, GroupTypeNoun);
                        TBaseExprGroup* g = GetWords()->GetGroup(gi);
                        g->SetKind(KindPredicative);
                        g->IncludeFlag(GFlagGenderFromSubject);
                        g->IncludeFlag(GFlagNumberFromSubject);
                    }
                }
                continue;
            }
        }
        if (!polish) continue;
        // Only "fairly" as a degree word before an adjective or adverb is rendered here; in
        // "treated fairly" it is left alone.
        if (textIs(i, u"fairly") && (categoryOf(i + 1) == CatAdjective || categoryOf(i + 1) == CatAdverb)) {
            renderWord(i, u"dość"_s);
        } else if (textIs(i, u"ever")) {
            const int s = FindClauseSubject(i, true);
            TBaseExprGroup* sg = nounGroupOf(s);
            if (sg && !sg->InKindSet0() && textIs(sg->First, u"no2")) renderWord(i, u"nigdy *6"_s);
        }
    }
}

// Goes clause by clause and changes only those whose main verb is passive. At most one of the four
// numbered cases applies, tried in order, so an earlier match hides the later ones. The cases mark
// the verb with features, and the tail rules then read these to decide which auxiliaries fall
// silent; the tail runs even when no case matched.
void TExpressionEn::RestructurePassives() {
    const int target = TargetLanguage;
    const bool polish = target == TargetPolish;
    int first = 0;
    while (first < GetWords()->GetCount()) {
        int f = -1, l = -1;
        GetClauseBounds(first, f, l);
        if (f < 0) break;
        // Fixed before any edit, so a case that inserts a word into the clause must move it on as
        // well.
        int next = l + 1;
        int c = FindClauseMainVerb(f, false);
        if (IsValidIndex(c) && c >= f && c <= l && wordOf(c)->Voice == VoicePassive) {
            TBaseExprWord* verb = wordOf(c);
            int s = FindClauseSubject(c, true);
            // First word after the verb once adverbials are skipped. The cases look here for a
            // retained object, a stranded preposition or the start of an infinitive.
            const int e = SkipAdverbials(c + 1);
            TBaseExprGroup* eg = nounGroupOf(e);
            const QString joined = verb->BaseForm + u' ' + wordOf(e)->Text;
            // Moves s forward to the first word that still produces output, or sets it to -1 if
            // there is none. It changes the outer s, so later uses see the new position.
            auto moveToOutput = [&]() {
                while (IsValidIndex(s) && !wordOf(s)->ProducesOutput)
                    ++s;
                if (!IsValidIndex(s)) s = -1;
            };

            // "He was given a book" matches through the group "a book" at e. A group that starts
            // with a personal pronoun is not taken as the retained object.
            if (baseFormIn(c, PassivesGivingVerbs) && eg && !eg->InKindSet0() &&
                !textIn(e, PassivesPersonalPronouns)) {
                // 1. giving verbs: the retained object is the subject, the English subject a dative
                eg->TargetCase = CaseNominative;
                eg->SetKind(KindRetainedObject);
                verb->AddFeature(FeatRelatedForward);
                if (TBaseExprGroup* sg = IsValidIndex(s) ? realGroupOf(s) : nullptr) {
                    if (target == TargetPolish || target == TargetGerman || target == TargetFrench ||
                        target == TargetItalian)
                        sg->TargetCase = CaseDative;
                    sg->SetKind(KindDativeSubject);
                    // A pronoun subject gets "on" before its own group; with a noun, "à" goes
                    // before the noun and "on" before the verb.
                    if (target == TargetFrench) {
                        if (categoryOf(s) == CatPronoun) {
                            placeBefore(sg, u"on"_s);
                        } else {
                            placeBefore(sg, u"à"_s);
                            verb->AddTextBefore(u"on "_s);
                        }
                        verb->PersonNumber = PersonThird;
                        verb->TargetVoice = VoiceImpersonal;
                    } else if (target == TargetItalian) {
                        if (categoryOf(s) != CatPronoun) placeBefore(sg, u"a"_s);
                        verb->PersonNumber = PersonThirdPlural;
                        verb->TargetVoice = VoiceImpersonal;
                    }
                }
                // Agreement follows the retained object, not the English subject: "He was given
                // books" yields the third person plural. The loop below passes the same value to
                // the chain heads before the verb, so that the auxiliary agrees too.
                const int digits = eg->Number == NumberPlural ? PersonThirdPlural : PersonThird;
                verb->PersonNumber = digits;
                for (int n = c - 1; n >= f; --n)
                    if (HasChainHeadFeature(n)) {
                        wordOf(n)->AddFeature(FeatSubjectAfterVerb);
                        wordOf(n)->PersonNumber = digits;
                    }
            } else if (categoryOf(e) == CatPreposition && !nounGroupOf(e + 1) &&
                       StrandedVerbs.View().contains(QString(u'<' + joined + u'>'))) {
                // 2. a stranded preposition: the subject takes the verb's government
                QString preposition = wordOf(e)->Text;
                TRection governed;
                // Without a subject or a known government the preposition keeps its output.
                // Otherwise the subject takes the governed case and the English preposition is
                // silenced, so that it does not appear twice.
                if (IsValidIndex(s) && verb->GetRection(preposition, governed)) {
                    moveToOutput();
                    if (IsValidIndex(s)) {
                        if (!preposition.isEmpty()) wordOf(s)->AddTextBefore(preposition + u' ');
                        if (TBaseExprGroup* sg = realGroupOf(s)) {
                            sg->TargetCase = governed.First;
                            sg->SetKind(KindDativeSubject);
                        }
                    }
                    wordOf(e)->ProducesOutput = 0;
                }
                // With an agent ("was referred to by experts") "by" falls silent and the agent's
                // group takes over the retained object's role. Without one the clause becomes
                // impersonal. Either way the verb gets a feature that the tail rules test.
                if (textIs(e + 1, u"by") && nounGroupOf(e + 2)) {
                    wordOf(e + 1)->ProducesOutput = 0;
                    nounGroupOf(e + 2)->SetKind(KindRetainedObject);
                    verb->AddFeature(FeatPassiveWithAgent);
                    verb->AddFeature(FeatRelatedForward);
                    if (TBaseExprGroup* cg = realGroupOf(c)) cg->IncludeFlag(GFlagPersonFromSubjectNumber);
                    const int partner = FindChainPartner(c, true);
                    if (TBaseExprGroup* pg = realGroupOf(partner))
                        pg->IncludeFlag(GFlagPersonFromSubjectNumber);
                } else {
                    verb->AddFeature(FeatNoNominativeSubject);
                    verb->AddFeature(FeatImpersonalVerb);
                }
                if (polish && joined == u"refer to") renderWord(c, u"odnosić *8 < odnieść *9 > się $to:do2"_s);
            } else if (const int inf = baseFormIn(c, SayingVerbs) ? FindInfinitiveAfterTo(e) : -1; inf > 0) {
                // 3. saying, telling and expecting verbs before an infinitive
                const int kind = baseFormIn(c, ExpectingVerbs) ? 3 : (baseFormIn(c, TellingVerbs) ? 2 : 1);
                verb->AddFeature(FeatVerbFormDecided);
                if (categoryOf(c) == CatAdjective) verb->Category = CatVerb;
                const int h = FindChainPartner(c, true);
                TBaseExprWord* infinitive = wordOf(inf);
                TBaseExprGroup* sg = IsValidIndex(s) ? realGroupOf(s) : nullptr;
                if (kind == 1) {
                    verb->AddFeature(FeatNoNominativeSubject);
                    verb->AddFeature(FeatImpersonalVerb);
                    if (target == TargetGerman) verb->AddFeature(FeatGermanMan);
                    if (IsValidIndex(h)) wordOf(h)->TargetVoice = VoiceImpersonal;
                    // The infinitive becomes the finite verb of the "that" clause, so it takes
                    // over form and person from the saying verb: "is said to be" turns into "that
                    // ... is".
                    infinitive->FormCode = verb->FormCode;
                    infinitive->PersonNumber = verb->PersonNumber;
                    infinitive->AddFeature(FeatPersonFromVerbBefore);
                    // Finds where the new clause starts: the front of the infinitive's chain, or
                    // the infinitive itself, then one step back onto "to". In "He is said to be
                    // rich" inf is 4, so k goes from 4 to 3 and the conjunction lands before "to".
                    int k = FindChainPartner(inf, true);
                    if (!IsValidIndex(k)) k = inf;
                    if (categoryOf(k - 1) == CatPreposition) --k;
                    if (GetWords()->InsertWord(k, u"CONJ1"_s, QString(), false, false, false)) {
                        wordOf(k)->AddFeature(FeatVerbFinalClauseStart);
                        wordOf(k)->AddFeature(polish ? FeatCommaClauseStart : FeatClauseStart);
                        ++next; // the clause end moved one word on
                        if (sg) {
                            if (!polish) {
                                const int size = sg->Last - sg->First + 1;
                                // a pronoun that opened the sentence loses the capital it had there
                                if (sg->First == 0)
                                    for (int n = sg->First; n <= sg->Last; ++n)
                                        if (categoryOf(n) == CatPronoun && !textIs(n, u"I"))
                                            wordOf(n)->CapitalizedMark = 0;
                                // The subject moves behind the conjunction into the new clause.
                                // When it stood before the verb, the verb slides left by the
                                // group's size: in "He is said" c drops from 2 to 1. The tail
                                // rules still work from c, so it must be corrected here.
                                if (GetWords()->MoveGroupOfWord(s, k + 1) && s < c) c -= size;
                            } else {
                                // In Polish the subject keeps its place and becomes a genitive
                                // phrase with "od", so c needs no correction.
                                placeBefore(sg, u"od"_s);
                                sg->IncludeFlag(GFlagTargetPreposition);
                                sg->TargetCase = CaseGenitive;
                            }
                        }
                    }
                } else if (kind == 2) {
                    verb->AddFeature(FeatNoNominativeSubject);
                    if (polish) {
                        verb->AddFeature(FeatImpersonalVerb);
                        infinitive->TargetFormCode = TargetFormConditionalInfinitive;
                        infinitive->AddTextBefore(u"by "_s);
                        if (sg) sg->TargetCase = CaseDative;
                    } else if (target == TargetGerman) {
                        if (sg) sg->TargetCase = CaseDative;
                        // the auxiliary agrees with no subject; its voice stays the process passive
                        // ("Ihr wurde gesagt", never "Ihr war gesagt")
                        if (IsValidIndex(h)) wordOf(h)->PersonNumber = PersonThird;
                    } else if (target == TargetFrench) {
                        if (sg) {
                            sg->TargetCase = CaseDative;
                            placeBefore(sg, u"à"_s);
                        }
                        if (IsValidIndex(s) && categoryOf(s) == CatPronoun)
                            wordOf(s)->PronounPosition = PositionConjoint;
                        if (IsValidIndex(h)) wordOf(h)->TargetVoice = VoiceImpersonal;
                        verb->AddFeature(FeatImpersonalVerb);
                    } else if (target >= TargetItalian && target <= TargetPortuguese) {
                        if (sg) sg->TargetCase = CaseDative;
                        if (sg && target == TargetItalian) placeBefore(sg, u"a"_s);
                        if (IsValidIndex(s) && categoryOf(s) == CatPronoun)
                            wordOf(s)->PronounPosition = PositionConjoint;
                        if (IsValidIndex(h)) {
                            wordOf(h)->TargetVoice = VoiceImpersonal;
                            wordOf(h)->PersonNumber = PersonThirdPlural;
                        }
                    }
                } else {
                    verb->AddFeature(FeatNoNominativeSubject);
                    if (polish) {
                        verb->AddFeature(FeatImpersonalVerb);
                        infinitive->FormCode = verb->FormCode;
                        infinitive->PersonNumber = verb->PersonNumber;
                        infinitive->TargetFormCode = TargetFormFinite;
                        infinitive->AddFeature(FeatPersonFromVerbBefore);
                        // Here the conjunction is text on the infinitive rather than an inserted
                        // word, so neither c nor next has to change. The text already brings its
                        // own comma.
                        infinitive->AddTextBefore(u", że "_s);
                        infinitive->AddFeature(FeatReportedClauseOpener);
                        infinitive->AddFeature(FeatNoClauseComma);
                        if (sg) {
                            placeBefore(sg, u"od"_s);
                            sg->IncludeFlag(GFlagTargetPreposition);
                            sg->TargetCase = CaseGenitive;
                        }
                    }
                }
            } else if (baseFormIn(c, TellingVerbs) && WordHasFeature(s, FeatPerson)) {
                // 4. telling a person
                moveToOutput();
                if (polish) {
                    if (TBaseExprGroup* sg = realGroupOf(s)) sg->TargetCase = CaseDative;
                    verb->AddFeature(FeatNoNominativeSubject);
                    verb->AddFeature(FeatImpersonalVerb);
                }
            }

            // tail rules: silent auxiliaries hand their negation on
            const int cf = GetClauseFirst(c);
            if ((verb->HasFeature(FeatNoNominativeSubject) || verb->HasFeature(FeatPassiveWithAgent)) &&
                (verb->HasFeature(FeatPassiveParticiple) || verb->HasFeature(FeatGovernedByModal))) {
                for (int n = c - 1; n >= cf && n >= 0; --n) {
                    TBaseExprWord* w = wordOf(n);
                    if (!w->HasFeature(FeatBeOfPassive)) continue;
                    w->ProducesOutput = 0;
                    // Copied only when positive, so an auxiliary without negation does not wipe
                    // out one the verb already has. Without this the "not" of a silenced auxiliary
                    // would be lost.
                    if (w->Negation1 > 0) verb->Negation1 = w->Negation1;
                    if (!w->HasFeature(FeatGovernedByModal)) continue;
                    const int p = FindChainPartner(c, true);
                    if (!IsValidIndex(p) || p >= n) continue;
                    // A modal that is still output takes over the verb's subject features. The
                    // impersonal one is then removed from the verb, and only after the copying
                    // loop, which reads it there.
                    if (WordHasFeature(p, FeatModalGoverning) && wordOf(p)->ProducesOutput) {
                        for (TFeature feature :
                             {FeatNoNominativeSubject, FeatPassiveWithAgent, FeatImpersonalVerb})
                            if (verb->HasFeature(feature)) wordOf(p)->AddFeature(feature);
                        verb->ExcludeFeature(FeatImpersonalVerb);
                    }
                    // The loop's own step makes the next word p itself. With p = 1 and n = 3, n
                    // becomes 2 and then 1. The p >= n check above guarantees that n never moves
                    // forward.
                    n = p + 1; // on backwards from the partner
                }
            }
            // In "was described as useful" the adjective has to agree with the subject, so its
            // group gets the same two flags as predicative "over".
            if (textIs(c + 1, u"as") && IsAdjectivalGroup(c + 2)) {
                TBaseExprGroup* ag = nounGroupOf(c + 2);
                ag->IncludeFlag(GFlagGenderFromSubject);
                ag->IncludeFlag(GFlagNumberFromSubject);
            }
        }
        // Moves on by at least one word even if the clause bounds give no progress, so the loop
        // ends.
        first = std::max(next, first + 1);
    }
}

} // namespace wf
