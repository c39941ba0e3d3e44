/*
 * Generates the whole paradigm of a Portuguese verb from its infinitive and answers requests for
 * single, compound and passive forms. GenerateForms works in chains: a few key forms come from the
 * infinitive, and later ones are made by replacing the ending of a form already stored, for
 * example third person present to first person present to present subjunctive. The blocks
 * therefore have to run in their present order, and an error in a key form spreads to everything
 * built on it. GetForm loads the verb and maps the requested tense and person to a slot name,
 * adding fixed forms of "ter" and "ir" for compound tenses. For the passive it loads "ser" into
 * the same table, which replaces the forms of the main verb.
 */
#include "morphology/inflection/portuguese_verb.h"

#include "foundation/text/text_lists.h"
#include "morphology/inflection/portuguese_inflection.h"
#include "morphology/inflection/portuguese_lists.h"

namespace wf {

namespace {

using portuguese::InList;
using portuguese::Pair;
using portuguese::Rule;

// Replaces the last occurrence of a character.
QString ReplaceLast(QString text, QChar from, QChar to) {
    // Only the last occurrence changes, so "repeto" becomes "repito" with its first e kept. A text
    // without the character comes back as it was.
    const qsizetype at = text.lastIndexOf(from);
    if (at >= 0) text[at] = to;
    return text;
}

// Word lists of irregular groups.
constexpr QStringView VirList = u"<vir><advir><avir><avirse><convir><desavir><intervir><provir><sobrevir>";
// Verbs whose third person present ends in -ê ("crê", "lê", "vê") and whose second person plural
// ends in -edes. This is wider than VerList, which leaves out "prover" and "desprover".
constexpr QStringView CrerList =
    u"<crer><descrer><ler><reler><tresler><ver><antever><entrever><prever><rever><prover><desprover>";
// Verbs that lose -er in the third person present: "dizer" gives "diz", "jazer" gives "jaz".
constexpr QStringView DizerFazerList =
    u"<dizer><bendizer><condizer><contradizer><desdizer><interdizer><maldizer><predizer><redizer>"
    u"<fazer><afazer><benfazer><contrafazer><desfazer><liquefazer><perfazer><putrefazer><rarefazer><refazer>"
    u"<satisfazer><tumefazer><jazer><prazer><aprazer><desprazer><comprazer><trazer><retrazer>";
// Verbs with a shortened future, "dizer" giving "direi". The "jazer" and "prazer" groups are
// absent because they keep the full infinitive there, as in "jazerei".
constexpr QStringView DizerFazerTrazerList =
    u"<dizer><bendizer><condizer><contradizer><desdizer><interdizer><maldizer><predizer><redizer>"
    u"<fazer><afazer><benfazer><contrafazer><desfazer><liquefazer><perfazer><putrefazer><rarefazer><refazer>"
    u"<satisfazer><tumefazer><trazer><retrazer>";
constexpr QStringView ShortDizerList = u"<dizer><bendizer><condizer><desdizer><maldizer><predizer>";
constexpr QStringView FazerList = u"<fazer><afazer><benfazer><contrafazer><desfazer><liquefazer><perfazer>"
                                  u"<putrefazer><rarefazer><refazer><satisfazer><tumefazer>";
constexpr QStringView TrazerList = u"<trazer><retrazer>";
constexpr QStringView DuzirList = u"<aduzir><conduzir><deduzir><induzir><introduzir><produzir><reconduzir>"
                                  u"<reduzir><reintroduzir><reproduzir><seduzir><traduzir>";
// Verbs with ç in the first person present: "pedir" gives "peço", and the subjunctive "peça"
// follows from it.
constexpr QStringView MedirList = u"<medir><pedir><despedir><expedir><impedir>";
// Verbs whose stem e turns into i in the first person present, as in "sinto", and through it in
// the present subjunctive.
constexpr QStringView SentirList =
    u"<mentir><desmentir><sentir><assentir><consentir><dissentir><pressentir><ressentir><seguir><conseguir>"
    u"<perseguir><prosseguir><servir><ferir><aderir><conferir><deferir><diferir><digerir><inferir><inserir>"
    u"<preferir><proferir><referir><sugerir><transferir><advertir><divertir><repetir><competir><despir><"
    u"vestir>";
constexpr QStringView EstarList = u"<estar><sobrestar><sobestar>";
constexpr QStringView DarList = u"<dar><desdar>";
constexpr QStringView QuererList = u"<querer><requerer>";
constexpr QStringView ValerList = u"<valer><desvaler><equivaler>";
// Verbs conjugated like "ver" in the past, future subjunctive and participle. "prover" is not
// here, so it follows the regular endings: "provi", "prover", "provido".
constexpr QStringView VerList = u"<ver><antever><entrever><prever><rever>";
constexpr QStringView PrazerList = u"<prazer><aprazer><desprazer><desaprazer>";
constexpr QStringView ComprazerList = u"<comprazer><descomprazer>";

// The order fixes the slot numbers. A final 13 marks a form shared by first and third person
// singular; persons 4 to 6 are the plural ones.
const char16_t* const VerbSlotNames[] = {
    u"inf",  u"pr1",    u"pr2",    u"pr3",    u"pr4",    u"pr5",   u"pr6",  u"i13",  u"i2",    u"i4",
    u"i5",   u"i6",     u"ps1",    u"ps2",    u"ps3",    u"ps4",   u"ps5",  u"ps6",  u"ppq13", u"ppq2",
    u"ppq4", u"ppq5",   u"ppq6",   u"f1",     u"f2",     u"f3",    u"f4",   u"f5",   u"f6",    u"c13",
    u"c2",   u"c4",     u"c5",     u"c6",     u"spr13",  u"spr2",  u"spr4", u"spr5", u"spr6",  u"si13",
    u"si2",  u"si4",    u"si5",    u"si6",    u"sf13",   u"sf2",   u"sf4",  u"sf5",  u"sf6",   u"ir2",
    u"ir5",  u"infp13", u"infp2",  u"infp4",  u"infp5",  u"infp6", u"ger",  u"pp1",  u"pp2",   u"pp3",
    u"pp4",  u"ppdod1", u"ppdod2", u"ppdod3", u"ppdod4",
};

} // namespace

TInflectionPortugueseVerb::TInflectionPortugueseVerb(TBaseInflection* owner)
    : TBaseInflectionModule(owner, false, 1) {
    defaultCode_ = 80;
    DefineForms();
    DefineSyncretism();
}

void TInflectionPortugueseVerb::DefineForms() {
    int slot = 0;
    for (const char16_t* name : VerbSlotNames) {
        ++slot;
        // "ppq4" is the 21st name but gets slot 22, and all later names are shifted by one. The
        // position in the list is thus not the slot number, so slots are looked up by name.
        if (slot == 21) ++slot; // the numbering skips 21 after "ppq2"
        AddSlot(slot, QString::fromUtf16(name));
    }
    // The short participles are written as lines of their own.
    for (const char* name : {"ppdod1", "ppdod2", "ppdod3", "ppdod4"})
        ExcludeFromCoincidence(SlotByName(QString::fromLatin1(name)));
}

void TInflectionPortugueseVerb::DefineSyncretism() {
    AddSyncretismRules(PortugueseSyncretismRows(), u"verb");
}

// Returns the first spelling only, and an empty text when the slot is unknown or switched off.
// Forms derived through it follow the preferred spelling: "ouvir" stores "ouço" and "oiço", but
// its subjunctive is built on "ouço" alone.
QString TInflectionPortugueseVerb::Form(QStringView slotName) const {
    const int slot = SlotByName(slotName);
    return slot && SlotExists(slot) ? Cell(slot).spellings[0] : QString();
}

// Adds to whatever the slot already holds, so calling it again for the same slot gives a further
// spelling. The participle loop depends on this.
void TInflectionPortugueseVerb::Put(QStringView slotName, const QString& first, const QString& second) {
    const int slot = SlotByName(slotName);
    AddSpelling(slot, first);
    AddSpelling(slot, second);
}

// Each block tries whole verbs first, then word lists, then general endings, and stops at the
// first that fits. An empty branch body means that its condition has already put the result in a;
// b carries an optional second spelling. Returns false for a word that does not end in r.
bool TInflectionPortugueseVerb::GenerateForms() {
    SplitLemma();
    QString v = PortugueseLemma(stem);
    bool reflexive = false;
    // Cuts "se" and leaves the r, so "lavarse" is conjugated as "lavar". The flag is needed at the
    // end, when v no longer shows that the verb was reflexive.
    if (v.endsWith(QStringLiteral("rse"))) {
        v.chop(2);
        reflexive = true;
    }
    // Slots are switched on before anything is stored, because Form returns nothing for a slot
    // that does not exist and the chains would break.
    for (int p = 1; p <= SlotCount(); ++p)
        SetSlotExists(SlotAt(p), true);
    // The pair lists know the bare verb as "pôr". Compounds such as "compor" are written without
    // the accent, which is why many rules below name both endings.
    if (v == u"por") v = QStringLiteral("pôr");
    if (!(v.endsWith(QStringLiteral("ar")) || v.endsWith(QStringLiteral("er")) ||
          v.endsWith(QStringLiteral("ir")) || v.endsWith(u'r')))
        return false;
    auto ends = [&v](QStringView e) { return v.endsWith(e); };
    auto in = [&v](QStringView list) { return InList(v, list); };

    Put(u"inf", v);
    Put(u"infp13", v);

    // Present, third person.
    QString a, b;
    // The third person comes before the others because the first and second person singular, the
    // third plural and the imperative are derived from it.
    if ((a = Pair(v, u"ser=é,ter=tem,haver=há,ir=vai,pôr=põe,entupir=entope,remir=rime")).size()) {
        b = Pair(v, u"entupir=entupe");
    } else if (in(u"<estar><dar><desdar><sobrestar><sobestar>")) {
        a = Rule(v, u"ar=á");
    } else if (in(VirList)) {
        a = Rule(v, u"vir=vem");
    } else if ((a = Rule(v, u"por=põe")).size()) {
    } else if (in(QuererList)) {
        // The order of the two spellings matters, as the first one feeds the later forms: "quer"
        // before "quere" here, but "vale" before "val" in the next branch.
        a = Rule(v, u"er="), b = Rule(v, u"er=e");
    } else if (in(ValerList)) {
        a = Rule(v, u"er=e"), b = Rule(v, u"er=");
    } else if (in(u"<construir><destruir>")) {
        a = Rule(v, u"uir=ói"), b = Rule(v, u"uir=ui");
    } else if (in(CrerList)) {
        a = Rule(v, u"er=ê");
    } else if (in(DizerFazerList)) {
        a = Rule(v, u"er=");
    } else if (in(DuzirList)) {
        a = Rule(v, u"ir=");
    } else if (in(u"<ansiar><incediar><mediar><odiar><remediar><mandriar><obsequiar><presenciar>")) {
        a = Rule(v, u"iar=eia");
    } else if (in(u"<remediar><premiar>")) {
        a = Rule(v, u"iar=eia"), b = Rule(v, u"iar=ia");
    } else if (in(u"<cadenciar><comerciar><diligenciar><licenciar><negociar><sentenciar>")) {
        a = Rule(v, u"iar=ia"), b = Rule(v, u"iar=eia");
    } else {
        // Longer endings stand before the shorter ones they contain: "passear" must meet "ear"
        // before "ar" to give "passeia", and "seguir" must meet "guir" before "ir" to give
        // "segue".
        a = Rule(v, u"ear=eia,ar=a,er=e,air=ai,quir=que,guir=gue,uir=ui,ir=e");
    }
    Put(u"pr3", a, b);
    const QString pr3 = Form(u"pr3");

    // Present, first person.
    b.clear();
    if ((a = Pair(v,
                  u"ser=sou,ter=tenho,haver=hei,ir=vou,caber=caibo,perder=perco,poder=posso,ouvir=ouço,"
                  u"querer=quero,requerer=requeiro,saber=sei,frigir=frijo,rir=rio,sorrir=sorrio,pôr=ponho"))
            .size()) {
        b = Pair(v, u"ouvir=oiço");
    } else if ((a = Rule(v, u"por=ponho")).size()) {
    } else if (in(u"<estar><dar><desdar><sobrestar><sobestar>")) {
        a = Rule(v, u"ar=ou");
    } else if (in(ValerList)) {
        a = Rule(v, u"ler=lho");
    } else if (in(MedirList)) {
        a = Rule(v, u"dir=ço");
    } else if (in(SentirList)) {
        // "sentir" becomes "sento" and then "sinto". The rule for -guir also drops the u, which is
        // not written before o: "seguir" becomes "sego" and then "sigo".
        a = ReplaceLast(Rule(v, u"guir=go,ir=o"), u'e', u'i');
    } else if (in(u"<dormir><cobrir><engolir><tossir>")) {
        // The final o is added after the vowel change; otherwise it would be the last o and be
        // replaced instead. "dormir" becomes "dorm", "durm", "durmo".
        a = ReplaceLast(Rule(v, u"ir="), u'o', u'u') + u'o';
    } else if (in(VirList)) {
        a = Rule(pr3, u"vem=venho");
    } else if ((a = Rule(v, u"air=aio,ruir=ruo,guir=go,ir=o")).size()) {
    } else if (ends(u"crer") || ends(u"ler")) {
        a = Rule(pr3, u"ê=eio,e=o");
    } else if (ends(u"ver")) {
        a = Rule(pr3, u"e=ejo,ê=ejo");
    } else if (ends(u"dizer") || ends(u"trazer")) {
        // From here the consonant z of the third person decides by verb group: "diz" gives "digo",
        // "faz" gives "faço", "jaz" gives "jazo".
        a = Rule(pr3, u"z=go");
    } else if (ends(u"fazer")) {
        a = Rule(pr3, u"z=ço");
    } else if (ends(u"jazer") || ends(u"prazer") || ends(u"uzir")) {
        a = Rule(pr3, u"z=zo");
    } else {
        // Keeps the consonant sound before o, so ce, ge and gue are tested ahead of the plain e:
        // "conhece" gives "conheço", "protege" gives "protejo", "ergue" gives "ergo", "come" gives
        // "como".
        a = Rule(pr3, u"vem=venho,a=o,ce=ço,ge=jo,gue=go,e=o");
    }
    Put(u"pr1", a, b);

    // A third person ending in z, r or l needs a vowel before the s: "diz" gives "dizes", "quer"
    // gives "queres". Others just take s, as in "falas".
    Put(u"pr2", Rule(pr3, u"tem=tens,vem=vens,z=zes,r=res,l=les,=s"));
    if ((a = Pair(v, u"ser=somos,pôr=pomos,ir=vamos")).size())
        Put(u"pr4", a, Pair(v, u"ir=imos"));
    else
        Put(u"pr4", Rule(v, u"air=aímos,quir=quimos,guir=guimos,uir=uímos,r=mos"));
    if ((a = Pair(v, u"ser=sois,pôr=pondes,ter=tendes,ir=ides")).size()) {
    } else if ((a = Rule(v, u"por=pondes")).size()) {
    } else if (in(u"<rir><sorrir>")) {
        a = Rule(v, u"ir=ides");
    } else if (in(CrerList)) {
        a = Rule(v, u"er=edes");
    } else {
        // For "ir" after qu, gu or a vowel the longer endings must be met first, since "air" and
        // "uir" take an accent: "cair" gives "caís".
        a = Rule(v, u"ar=ais,er=eis,air=aís,quir=quis,guir=guis,uir=uís,ir=is");
    }
    Put(u"pr5", a);
    // Built on the third person singular: "vem" gives "vêm", "crê" gives "crêem", "dá" gives
    // "dão", "constrói" gives "constroem". The rule for "ri" has to precede the one for plain i,
    // which replaces the vowel, as in "cai" giving "caem".
    if ((a = Pair(v, u"ser=são,ter=têm,ir=vão")).isEmpty())
        a = Rule(pr3, u"em=êm,ê=êem,ri=riem,á=ão,ói=oem,z=zem,r=rem,l=lem,e=em,i=em,a=am");
    Put(u"pr6", a);

    // Imperfect.
    if ((a = Pair(v, u"ser=era,ter=tinha,ir=ia")).isEmpty())
        a = in(VirList) ? Rule(v, u"vir=vinha") : Rule(v, u"or=unha,ôr=unha,air=aía,ar=ava,er=ia,ir=ia");
    Put(u"i13", a);
    // The rest of the tense hangs on this form: "falava" gives "falavas" and "falavam", then
    // "falávamos", and from that "faláveis".
    const QString i13 = Form(u"i13");
    // Guards like this one keep an empty base from being stored as a bare ending such as "s".
    Put(u"i2", i13.isEmpty() ? QString() : i13 + u's');
    Put(u"i6", i13.isEmpty() ? QString() : i13 + u'm');
    // The first person plural moves the stress back onto a written accent, so the rules replace
    // the whole ending: "tinha" gives "tínhamos". "era" fits none of them and is given as a pair.
    if ((a = Pair(i13, u"era=éramos")).isEmpty())
        a = Rule(i13, u"inha=ínhamos,punha=púnhamos,ava=ávamos,ía=íamos,ia=íamos");
    Put(u"i4", a);
    Put(u"i5", Rule(Form(u"i4"), u"amos=eis"));

    // Preterite.
    b.clear();
    // The first person of the preterite shows whether the verb is strong or regular, and the next
    // two persons are derived with its help.
    if ((a = Pair(v, u"ser=fui,ter=tive,haver=houve,ir=fui,caber=coube,poder=pude,querer=quis,saber=soube,"
                     u"trazer=trouxe"))
            .size()) {
    } else if ((a = Rule(v, u"por=pus,pôr=pus")).size()) {
    } else if (in(EstarList)) {
        a = Rule(v, u"ar=ive");
    } else if (in(VirList)) {
        a = Rule(v, u"vir=vim");
    } else if (in(DarList)) {
        a = Rule(v, u"dar=dei");
    } else if (in(ShortDizerList)) {
        a = Rule(v, u"dizer=disse");
    } else if (in(FazerList)) {
        a = Rule(v, u"fazer=fiz");
    } else if (in(PrazerList)) {
        a = Rule(v, u"azer=ouve");
    } else if (in(ComprazerList)) {
        // Two preterites are in use: "comprazer" gives "comprouve" and then "comprazi".
        a = Rule(v, u"azer=ouve"), b = Rule(v, u"azer=azi");
    } else if (in(u"<cair><atrair><contrair><distrair><esvair><retrair><sair><subtrair><trair><embair>")) {
        a = Rule(v, u"air=aí"), b = Rule(v, u"air=aiu");
    } else if ((a = Rule(v, u"quir=qui,guir=gui,uir=uí,air=aí")).size()) {
    } else {
        // The spelling changes before e must be tested ahead of plain -ar: "começar" gives
        // "comecei", "pagar" gives "paguei", "ficar" gives "fiquei".
        a = Rule(v, u"çar=cei,gar=guei,car=quei,ar=ei,er=i,ir=i");
    }
    Put(u"ps1", a, b);
    const QString ps1 = Form(u"ps1");
    if ((a = Pair(v, u"ser=foste,ir=foste")).size()) {
    } else if (in(DarList)) {
        a = Rule(ps1, u"ei=este");
    } else if (ends(u"ar")) {
        // Taken from the infinitive and not from the first person, whose consonant may have been
        // respelled: "fiquei" would carry its qu along, while "ficar" gives "ficaste".
        a = Rule(v, u"ar=aste");
    } else if (ps1.endsWith(u'i') && (in(VerList) || ends(u"ir"))) {
        // The vowel after the stem depends on the conjugation, although both end in i: "parti"
        // gives "partiste", and so does "vi" with "viste", while the next branch turns "comi" into
        // "comeste".
        a = Rule(ps1, u"i=iste");
    } else if (ps1.endsWith(u'i') && ends(u"er")) {
        a = Rule(ps1, u"i=este");
    } else {
        a = Rule(ps1, u"s=seste,z=zeste,im=este,aiu=aíste,ei=este,e=este,í=íste");
    }
    Put(u"ps2", a);
    if ((a = Rule(ps1, u"ive=eve,fui=foi,pus=pôs,fiz=fez,vim=veio,pude=pôde,quis=quis")).size()) {
    } else if (in(DarList)) {
        // Must come before the rule "ei=ou" in the next branch, which would make "dou" out of
        // "dei" instead of "deu".
        a = Rule(ps1, u"ei=eu");
    } else if ((a = Rule(ps1, u"e=e,u=u,aí=aiu,uí=uiu,ei=ou")).size()) {
    } else if (in(VerList) || ends(u"ir")) {
        a = Rule(ps1, u"i=iu");
    } else if (ends(u"er")) {
        a = Rule(ps1, u"i=eu");
    }
    Put(u"ps3", a);
    // The second person minus -ste is the past stem. It yields the plural persons here, and
    // through the third person plural also the pluperfect and the imperfect subjunctive.
    const QString ps2 = Form(u"ps2");
    // "falaste" gives "falámos" with the accent that sets it apart from the present "falamos";
    // "comeste" gives "comemos".
    Put(u"ps4", Rule(ps2, u"aste=ámos,ste=mos"));
    Put(u"ps5", ps2.isEmpty() ? QString() : ps2 + u's');
    Put(u"ps6", Rule(ps2, u"ste=ram"));

    // Pluperfect.
    const QString ps6 = Form(u"ps6");
    Put(u"ppq13", Rule(ps6, u"m="));
    const QString ppq13 = Form(u"ppq13");
    Put(u"ppq2", ppq13.isEmpty() ? QString() : ppq13 + u's');
    // Verbs in -er with a weak preterite (comi) keep the closed vowel: comêramos, comêssemos.
    const bool closedE = ends(u"er") && ps1 == v.chopped(2) + u'i' && ppq13.endsWith(QStringLiteral("era"));
    // The accent in the plural depends on the vowel. For "comer" the preterite "comi" equals the
    // stem plus i, so closedE holds and "comera" gives "comêramos". "saber" has "soube", not
    // "sabi", so "soubera" gives "soubéramos".
    Put(u"ppq4", in(u"<ler><reler><tresler>") || closedE
                     ? Rule(ppq13, u"era=êramos")
                     : Rule(ppq13, u"era=éramos,ora=ôramos,ira=íramos,ara=áramos,=mos"));
    Put(u"ppq5", Rule(Form(u"ppq4"), u"amos=eis"));
    // The third person plural is the same in the preterite and the pluperfect.
    Put(u"ppq6", ps6);

    // Future and conditional.
    Put(u"f1", in(DizerFazerTrazerList) ? Rule(v, u"zer=rei") : Rule(v, u"pôr=porei,=ei"));
    // All futures and conditionals replace the final ei of this form, so a shortened stem is
    // carried through: "direi" gives "dirás" and "diria", then "diríamos" and "diríeis".
    const QString f1 = Form(u"f1");
    Put(u"f2", Rule(f1, u"ei=ás"));
    Put(u"f3", Rule(f1, u"ei=á"));
    Put(u"f4", Rule(f1, u"ei=emos"));
    Put(u"f5", f1.isEmpty() ? QString() : f1 + u's');
    Put(u"f6", Rule(f1, u"ei=ão"));
    const QString c13 = Rule(f1, u"ei=ia");
    Put(u"c13", c13);
    Put(u"c2", c13.isEmpty() ? QString() : c13 + u's');
    Put(u"c4", Rule(c13, u"ia=íamos"));
    Put(u"c5", Rule(Form(u"c4"), u"amos=eis"));
    Put(u"c6", c13.isEmpty() ? QString() : c13 + u'm');

    // Present subjunctive.
    const QString pr1 = Form(u"pr1");
    // Built on the first person present, so its irregular stem carries over: "tenho" gives
    // "tenha", "sinto" gives "sinta". The verbs for which this does not work are given whole.
    if ((a = Pair(v, u"ser=seja,haver=haja,querer=queira,saber=saiba,ir=vá")).size()) {
    } else if (in(EstarList)) {
        a = Rule(v, u"ar=eja");
    } else if (in(DarList)) {
        a = Rule(v, u"ar=ê");
    } else if (ends(u"ar")) {
        // The vowel becomes e, so ç, g and c are respelled before the plain rule is reached:
        // "começo" gives "comece", "pago" gives "pague", "fico" gives "fique".
        a = Rule(pr1, u"ço=ce,go=gue,co=que,o=e");
    } else if (ends(u"er") || ends(u"ir") || ends(u"or") || ends(u"ôr")) {
        a = Rule(pr1, u"o=a");
    }
    Put(u"spr13", a);
    const QString spr13 = Form(u"spr13");
    Put(u"spr2", spr13.isEmpty() ? QString() : spr13 + u's');
    // The group of "dar" keeps its circumflex in "dêmos", which the general rule for ê would
    // remove. "vá" loses its accent in "vamos".
    Put(u"spr4", in(DarList) ? Rule(spr13, u"ê=êmos") : Rule(spr13, u"á=amos,ê=emos,=mos"));
    if ((a = Pair(v, u"ir=vades")).isEmpty()) a = Rule(Form(u"spr4"), u"mos=is");
    Put(u"spr5", a);
    Put(u"spr6", spr13.isEmpty() ? QString() : spr13 + u'm');

    // Imperfect subjunctive.
    const QString si13 = Rule(ps6, u"ram=sse");
    // "falaram" gives "falasse", so strong past stems come along without lists of their own:
    // "tiveram" gives "tivesse".
    Put(u"si13", si13);
    Put(u"si2", si13.isEmpty() ? QString() : si13 + u's');
    // Vowels other than e have one possible accent: "partisse" gives "partíssemos". For -esse the
    // first rule list finds nothing and closedE decides again, "comêssemos" against "tivéssemos".
    if ((a = Rule(si13, u"osse=ôssemos,isse=íssemos,ísse=íssemos,asse=ássemos")).isEmpty())
        a = in(u"<crer><descrer><ler><reler><desler>") || closedE ? Rule(si13, u"esse=êssemos")
                                                                  : Rule(si13, u"esse=éssemos");
    Put(u"si4", a);
    Put(u"si5", Rule(Form(u"si4"), u"mos=is"));
    Put(u"si6", si13.isEmpty() ? QString() : si13 + u'm');

    // Future subjunctive.
    b.clear();
    // Verbs with a strong preterite use that stem, as "souber" from "saber". In the remaining
    // verbs the form equals the infinitive.
    if ((a = Pair(v, u"ser=for,ter=tiver,haver=houver,caber=couber,poder=puder,querer=quiser,saber=souber,"
                     u"ir=for"))
            .size()) {
    } else if ((a = Rule(v, u"pôr=puser,por=puser")).size()) {
    } else if (in(EstarList)) {
        a = Rule(v, u"ar=iver");
    } else if (in(ShortDizerList)) {
        a = Rule(v, u"izer=isser");
    } else if (in(FazerList)) {
        a = Rule(v, u"azer=izer");
    } else if (in(TrazerList)) {
        a = Rule(v, u"azer=ouxer");
    } else if (in(PrazerList)) {
        a = Rule(v, u"azer=ouver");
    } else if (in(ComprazerList)) {
        a = Rule(v, u"azer=ouver"), b = Rule(v, u"azer=azer");
    } else if (in(VerList)) {
        // "ver" gives "vir" here, which looks like another infinitive; "vir" itself gives "vier"
        // in the branch below.
        a = Rule(v, u"ver=vir");
    } else if (in(VirList)) {
        a = Rule(v, u"vir=vier");
    } else {
        a = v;
    }
    Put(u"sf13", a, b);
    const QString sf13 = Form(u"sf13");
    // The i is stressed after a and needs an accent: "cair" gives "caíres". The third person
    // plural is then taken from this form, "caírem", and keeps it.
    Put(u"sf2", Rule(sf13, u"air=aíres,=es"));
    Put(u"sf4", sf13 + QStringLiteral("mos"));
    Put(u"sf5", sf13 + QStringLiteral("des"));
    Put(u"sf6", Rule(Form(u"sf2"), u"s=m"));

    // Imperative.
    if ((a = Pair(v, u"ser=sê,haver=há")).isEmpty()) {
        // The imperative normally equals the third person present, with e added after z: "diz"
        // gives "dize". For "querer" that would be "quer", so "quere" is built from the
        // infinitive.
        if (in(QuererList))
            a = Rule(v, u"er=e");
        else if ((a = Rule(pr3, u"z=ze")).isEmpty())
            a = pr3;
    }
    Put(u"ir2", a);
    // Drops the s of the second person plural: "falais" gives "falai".
    if ((a = Pair(v, u"ser=sede")).isEmpty()) a = Rule(Form(u"pr5"), u"s=");
    Put(u"ir5", a);

    // Personal infinitive and gerund.
    Put(u"infp2", Rule(v, u"ôr=ores,air=aíres,=es"));
    Put(u"infp4", Rule(v, u"ôr=ormos,=mos"));
    // Built on the stored first person plural: "falarmos" gives "falardes". The next line does the
    // same with the second person, "falares" giving "falarem".
    Put(u"infp5", Rule(Form(u"infp4"), u"mos=des"));
    Put(u"infp6", Rule(Form(u"infp2"), u"es=em"));
    // The rule for "pôr" removes the circumflex and must precede the plain r: "pondo", but
    // "falando".
    Put(u"ger", Rule(v, u"ôr=ondo,r=ndo"));

    // Past participle.
    b.clear();
    // The second spelling is an irregular participle beside the regular one: "querido" and
    // "quisto".
    if ((a = Pair(v, u"querer=querido,frigir=frigido")).size()) {
        b = Pair(v, u"querer=quisto,frigir=frito");
    } else if (in(ShortDizerList)) {
        a = Rule(v, u"izer=ito");
    } else if (in(FazerList)) {
        a = Rule(v, u"fazer=feito");
    } else if (in(VerList)) {
        a = Rule(v, u"ver=visto");
    } else if (in(VirList)) {
        a = Rule(v, u"vir=vindo");
    } else {
        a = Rule(v, u"pôr=posto,por=posto,ar=ado,ir=ido,er=ido");
    }
    Put(u"pp1", a, b);

    // The short participle.
    const int pp1Slot = SlotByName(u"pp1");
    QString shortForm;
    // A short participle can go to its own slots, to the ordinary participle as a second spelling,
    // or to both. "aceitar" keeps "aceitado" in pp1 and has "aceito" and "aceite" in ppdod1;
    // "ganhar" has "ganhado" and "ganho" in pp1 only; "pagar" has "pago" in both places.
    if ((a = Pair(v, u"aceitar=aceito,assentar=assento,entregar=entregue,enxugar=enxuto,erigir=erecto,"
                     u"extinguir=extinto,tingir=tinto"))
            .size()) {
        Put(u"ppdod1", a, Pair(v, u"aceitar=aceite,assentar=assente"));
    } else if (in(u"<acender><prender>")) {
        Put(u"ppdod1", Rule(v, u"nder=so"));
    } else if (in(u"<suspender>")) {
        Put(u"ppdod1", Rule(v, u"nder=nso"));
    } else if (in(u"<expressar><expulsar><fartar><findar><isentar>")) {
        Put(u"ppdod1", Rule(v, u"ar=o"));
    } else {
        // Participles with a second, short spelling of their own.
        if ((a = Pair(v, u"desabrir=desaberto,inserir=inserto")).isEmpty()) {
            if (in(u"<ganhar><juntar><limpar><salvar>"))
                a = Rule(v, u"ar=o");
            else if (in(u"<desenvolver><envolver>"))
                a = Rule(v, u"ver=to");
            else if (in(u"<exprimir><imprimir>"))
                a = Rule(v, u"primir=presso");
        }
        AddSpelling(pp1Slot, a);
        if ((a = Pair(v, u"eleger=eleito,frigir=frito")).isEmpty() && in(u"<gastar><pagar>"))
            a = Rule(v, u"ar=o");
        if (a.size()) {
            Put(u"ppdod1", a);
            AddSpelling(pp1Slot, a);
        }
        // "matar" gets "morto" as its short form only; pp1 keeps just "matado".
        if ((a = Pair(v, u"matar=morto")).size()) Put(u"ppdod1", a);
    }
    const QString pp1 = Form(u"pp1");
    // Runs once per spelling of pp1, so each participle gets its own feminine and plurals:
    // "pagado" and "pago" give "pagada" and "paga" in pp2. A participle that does not end in o
    // serves for both genders.
    for (int s = 1; s <= SpellingsPerForm; ++s) {
        const QString p = GetSpelling(pp1Slot, 0, s);
        if (p.isEmpty()) continue;
        const QString f = Rule(p, u"o=a");
        Put(u"pp2", f.isEmpty() ? p : f);
        Put(u"pp3", p + u's');
        Put(u"pp4", (f.isEmpty() ? p : f) + u's');
    }
    const QString ppdod1 = Form(u"ppdod1");
    const bool hasShort = !ppdod1.isEmpty();
    if (hasShort) {
        // The rule "e=e" leaves "entregue" as its own feminine. Without it f would be empty and
        // ppdod4 would be a bare "s".
        const QString f = Rule(ppdod1, u"o=a,e=e");
        Put(u"ppdod2", f);
        Put(u"ppdod3", ppdod1 + u's');
        Put(u"ppdod4", f + u's');
    }
    (void)pp1;
    (void)shortForm;

    if (reflexive) SetFormTags(20);
    for (const char* name : {"ppdod1", "ppdod2", "ppdod3", "ppdod4"}) {
        const int slot = SlotByName(QString::fromLatin1(name));
        // All slots were switched on at the start; the short participle slots are switched off
        // again for verbs that have none. The tag has to be set in every group, through a cast,
        // since Cell gives read-only access.
        SetSlotExists(slot, hasShort);
        if (hasShort)
            for (int g = groupLow_; g <= groupHigh_; ++g)
                const_cast<FormCell&>(Cell(slot, g)).tag = 20;
    }
    return true;
}

QString TInflectionPortugueseVerb::AgreeingParticiple(const InflectionRequest& r, bool preferShort) const {
    const bool plural = r.number == 2;
    const bool feminine = r.gender == 2;
    // The participle slots run masculine singular, feminine singular, masculine plural, feminine
    // plural, which is not the order of the adjective module.
    const int index = feminine ? (plural ? 4 : 2) : (plural ? 3 : 1);
    if (preferShort) {
        // Falls through to the ordinary participle when the verb has no short one.
        const QString s = Form(QStringLiteral("ppdod%1").arg(index));
        if (!s.isEmpty()) return s;
    }
    return Form(QStringLiteral("pp%1").arg(index));
}

QString TInflectionPortugueseVerb::GetForm(const QString& word, const QString& code,
                                           const InflectionRequest& r) {
    if (!Prepare(word, code, {}, {}, word)) return word;
    // The participle must be read before the nested call, which loads "ser" into this same module
    // and overwrites the forms. Voice is set to 0 in the copy so that the call does not recurse
    // again. For "pagar", feminine singular, third person present, the result is "é paga".
    if (r.voice == 2) {
        InflectionRequest active = r;
        active.voice = 0;
        const QString participle = AgreeingParticiple(r, true);
        const QString auxiliary = GetForm(QStringLiteral("ser"), code, active);
        return auxiliary + u' ' + participle;
    }
    // A missing or invalid person counts as third person singular.
    const int person = r.person >= 1 && r.person <= 6 ? r.person : 3;
    // Row is the tense chosen below, column is person - 1. Tenses with a shared form name the same
    // slot in the first and third columns.
    static const char16_t* const tenseSlots[][6] = {
        {u"pr1", u"pr2", u"pr3", u"pr4", u"pr5", u"pr6"},
        {u"i13", u"i2", u"i13", u"i4", u"i5", u"i6"},
        {u"ps1", u"ps2", u"ps3", u"ps4", u"ps5", u"ps6"},
        {u"ppq13", u"ppq2", u"ppq13", u"ppq4", u"ppq5", u"ppq6"},
        {u"f1", u"f2", u"f3", u"f4", u"f5", u"f6"},
        {u"c13", u"c2", u"c13", u"c4", u"c5", u"c6"},
        {u"spr13", u"spr2", u"spr13", u"spr4", u"spr5", u"spr6"},
        {u"si13", u"si2", u"si13", u"si4", u"si5", u"si6"},
        {u"sf13", u"sf2", u"sf13", u"sf4", u"sf5", u"sf6"},
        {u"infp13", u"infp2", u"infp13", u"infp4", u"infp5", u"infp6"},
    };
    // The auxiliary is written out because the table holds the main verb, whose participle is
    // still to be read.
    static const QStringList terForms[] = {
        {"tenho", "tens", "tem", "temos", "tendes", "têm"},
        {"tinha", "tinhas", "tinha", "tínhamos", "tínheis", "tinham"},
        {"terei", "terás", "terá", "teremos", "tereis", "terão"},
        {"teria", "terias", "teria", "teríamos", "teríeis", "teriam"},
        {"tenha", "tenhas", "tenha", "tenhamos", "tenhais", "tenham"},
        {"tivesse", "tivesses", "tivesse", "tivéssemos", "tivésseis", "tivessem"},
        {"tiver", "tiveres", "tiver", "tivermos", "tiverdes", "tiverem"},
        {"ter", "teres", "ter", "termos", "terdes", "terem"},
    };
    static const QStringList irForms[] = {
        {"vou", "vais", "vai", "vamos", "ides", "vão"},
        {"ia", "ias", "ia", "íamos", "íeis", "iam"},
    };
    auto nonEmpty = [&word](const QString& s) { return s.isEmpty() ? word : s; };
    int tense = -1;
    switch (r.verbKind) {
    case 1: tense = 0; break;
    case 2: tense = 1; break;
    case 3: tense = 2; break;
    case 81: tense = 3; break;
    case 4: tense = 4; break;
    case 5: tense = 5; break;
    case 6: tense = 6; break;
    case 7: tense = 7; break;
    case 9: tense = 8; break;
    case 82: tense = 9; break;
    default: break;
    }
    // Kinds with a slot for each person end here; those that left tense at -1 go on to the second
    // switch.
    if (tense >= 0) return nonEmpty(Form(tenseSlots[tense][person - 1]));
    switch (r.verbKind) {
    case 10: {
        // Only the second persons have imperative forms of their own; the other persons borrow the
        // present subjunctive.
        static const char16_t* const imperative[] = {u"spr13", u"ir2", u"spr13", u"spr4", u"ir5", u"spr6"};
        return nonEmpty(Form(imperative[person - 1]));
    }
    case 11:
    case 12:
    case 14:
    case 15:
    case 16:
    case 17:
    case 19:
    case 31: {
        // Maps the kinds, whose numbers have gaps, to rows of terForms. Kind 11 with person 1
        // takes row 0, column 0, so "falar" gives "tenho falado"; kind 31 ends up in the last row
        // with the infinitive "ter".
        const int row = r.verbKind == 11   ? 0
                        : r.verbKind == 12 ? 1
                        : r.verbKind == 14 ? 2
                        : r.verbKind == 15 ? 3
                        : r.verbKind == 16 ? 4
                        : r.verbKind == 17 ? 5
                        : r.verbKind == 19 ? 6
                                           : 7;
        return terForms[row][person - 1] + u' ' + AgreeingParticiple(r, false);
    }
    case 21:
    // Kind 21 reads row 0 and kind 22 row 1: "vou falar" and "ia falar" for the first person.
    case 22: return irForms[r.verbKind - 21][person - 1] + u' ' + Form(u"inf");
    case 25: return nonEmpty(Form(u"ger"));
    case 26: return QStringLiteral("tendo ") + AgreeingParticiple(r, false);
    case 28: return nonEmpty(Form(u"pp1"));
    case 29: {
        const QString s = Form(u"ppdod1");
        // The short participle is preferred, "pago" for "pagar"; a verb without one gives the
        // ordinary "falado".
        return nonEmpty(s.isEmpty() ? Form(u"pp1") : s);
    }
    case 30: return nonEmpty(Form(u"inf"));
    default: return word;
    }
}

} // namespace wf
