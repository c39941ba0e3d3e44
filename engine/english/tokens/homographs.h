#pragma once

// The noun-or-verb decisions of the English analysis before noun groups exist: the named class sets and
// word lists the homograph passes share, and the context tests and class resolvers of the noun-verb pass,
// each answerable alone for one word of a sentence.

#include "engine/engine_codes.h"
#include "foundation/text/tag_list.h"

#include <QString>
#include <QStringList>

namespace wf {

class TExpressionEn;

namespace english {

// The class of a mixed class without its verb reading (noun or verb to the singular noun, adjective or verb
// to the adjective ...); any other class unchanged.
TWordClass NounReadingOf(TWordClass mixedClass);

// Mixed noun-or-verb classes (the verb-capable set without the cut and participle forms).
extern const TWordClassSet MixedNounVerbClasses;
// Class sets of the noun-verb decisions.
extern const TWordClassSet ArticleClassesA;
extern const TWordClassSet ModifierClassesB;
extern const TWordClassSet PreNounClassesC;
extern const TWordClassSet DeterminerLikeD;
extern const TWordClassSet DeterminerLikeE;
extern const TWordClassSet VerbCapableV;
extern const TWordClassSet FiniteMainVerbsF;
extern const TWordClassSet NominalN;
extern const TWordClassSet ContentClassesK;

// The single-word rules of the lexical homograph pass for word k (the first that matches applies).
void ResolveLexicalHomographWord(TExpressionEn& s, int k);

// Word lists the passes share.
extern const QString SubjectPronouns;
extern const QString InfinitiveMarkers;
extern const TTagList BeHaveForms;

} // namespace english

// The context tests and class resolvers of the noun-verb pass for word a of the sentence.
class TNounVerbContext {
public:
    explicit TNounVerbContext(TExpressionEn& sentence) : s(sentence) {}

    bool HasNominalLeftContext(int a);
    bool IsBesideFiniteVerb(int a);
    bool IsNounAfterTo(int a);
    bool IsCoordinatedAdjective(int a);
    bool IsAdjectivePosition(int a);
    bool IsBeforeParticiple(int a);
    bool FollowsSingularDeterminer(int a);
    bool FollowsInfinitiveMarker(int a);
    bool HasVerbalContext(int a);
    bool IsPluralNounContext(int a);
    bool IsThirdPersonVerbContext(int a);
    bool IsNounContextForPastForm(int a);
    bool IsVerbContextForPastForm(int a);
    bool IsVerbAfterYouOrIt(int a);

    void ResolveNounOrPastForm(int a);
    void ResolveNounOrBaseParticiple(int a);
    void ResolveNounOrCutForm(int a);

    // The names the tests and the pass call them by.
    static QStringList TestNames();
    // Calls the test of the name (0 or 1); -1 for an unknown name.
    int CallTest(const QString& name, int a);

private:
    bool isBeHave(int i);
    bool isAuxiliary(int i);
    bool isVerbGovernor(int i);
    bool isModalGovernor(int i);
    bool isCoordinator(int i);
    int before(int a);       // the first word before a over adverbs
    int beforeAndNot(int a); // the same over adverbs and "not"
    TExpressionEn& s;
};

} // namespace wf
