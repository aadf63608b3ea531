/*
 * Fills an SQLite file with a chosen number of plausible law-office cases for the benchmarks. Word
 * lists written in UTF-8 are converted once into Windows-1250 bytes in a shared static vocabulary.
 * A CaseGenerator seeded with a 64-bit number draws from that vocabulary through splitmix64, so a
 * seed fixes the whole sequence of draws. next() builds one record field by field from small
 * generators for dates, amounts, names, titles, prose, addresses and histories.
 * generateCaseDatabase writes a fixed first row and then generated rows, all in one transaction.
 */
#include "bench/casegen.h"

#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// The word lists below are written in UTF-8 for the reader's sake and turned
// into Windows-1250 once. Only the letters and signs a Polish office writes are
// known here; anything else is a mistake in the lists and stops the program.
std::string toCp1250(const char *utf8)
{
    // One entry for each non-ASCII character the lists may use, with its single Windows-1250 byte;
    // the table is short enough for a linear scan.
    struct Mapping {
        char32_t code;
        unsigned char byte;
    };
    static const Mapping table[] = {
        {U'ą', 0xB9}, {U'ć', 0xE6}, {U'ę', 0xEA}, {U'ł', 0xB3}, {U'ń', 0xF1}, {U'ó', 0xF3},
        {U'ś', 0x9C}, {U'ź', 0x9F}, {U'ż', 0xBF}, {U'Ą', 0xA5}, {U'Ć', 0xC6}, {U'Ę', 0xCA},
        {U'Ł', 0xA3}, {U'Ń', 0xD1}, {U'Ó', 0xD3}, {U'Ś', 0x8C}, {U'Ź', 0x8F}, {U'Ż', 0xAF},
        {U'§', 0xA7}, {U'„', 0x84}, {U'”', 0x94}, {U'–', 0x96},
    };
    std::string out;
    // Reads unsigned bytes, so lead bytes such as 0xC5 compare as values above 0x80 instead of as
    // negative chars.
    const auto *p = reinterpret_cast<const unsigned char *>(utf8);
    while (*p) {
        char32_t code = *p;
        int extra = 0;
        // The lead byte gives the number of continuation bytes and keeps only its payload bits.
        // For "ł", C5 82: code = 0xC5 & 0x1F = 5 with extra 1, then (5 << 6) | 0x02 = 0x142, which
        // the table turns into 0xB3.
        if (code >= 0xF0)
            code &= 0x07, extra = 3;
        else if (code >= 0xE0)
            code &= 0x0F, extra = 2;
        else if (code >= 0xC0)
            code &= 0x1F, extra = 1;
        ++p;
        // Stops at the first byte that is not 10xxxxxx, the terminating NUL included, so a
        // sequence cut short never reads past the string and leaves extra above zero.
        for (; extra > 0 && (*p & 0xC0) == 0x80; --extra, ++p)
            code = (code << 6) | (*p & 0x3F);
        if (extra != 0)
            throw std::logic_error(std::string("broken UTF-8 in word list: ") + utf8);
        // Windows-1250 shares the 128 ASCII codes, so these bytes pass through as they are.
        if (code < 0x80) {
            out += char(code);
            continue;
        }
        bool found = false;
        for (const Mapping &m : table) {
            if (m.code == code) {
                out += char(m.byte);
                found = true;
                break;
            }
        }
        if (!found)
            throw std::logic_error(std::string("character without a Windows-1250 byte in word list: ") + utf8);
    }
    return out;
}

// Converts the entries in order, so each index matches the list as written.
std::vector<std::string> convert(std::initializer_list<const char *> words)
{
    std::vector<std::string> out;
    out.reserve(words.size());
    for (const char *w : words)
        out.push_back(toCp1250(w));
    return out;
}

// Both forms are already Windows-1250; for most surnames the two are equal.
struct Surname {
    std::string male, female;
};

// postCode may be only the leading part of a code; address() draws the missing digits.
struct Town {
    std::string name, locative, postCode; // locative with its preposition: "we Wrocławiu"
};

// repertory points at a literal in kindList, which has static storage, so the pointer stays valid
// for the whole run.
struct CaseKind {
    std::string title;
    const char *repertory;
    bool regionalCourt; // first instance at a district court rather than a regional one
};

// Built once by vocabulary() and only read afterwards; every string in it is Windows-1250.
struct Vocabulary {
    std::vector<Surname> surnames;
    std::vector<std::string> maleNames, femaleNames, brands, streets, codeWords, sentences, stateEvents,
        mailDomains;
    std::vector<Town> towns;
    std::vector<CaseKind> kinds;
    std::string dash, quoteOpen, quoteClose;
};

// Surnames ending in -ski, -cki, -dzki or -ny have a feminine form; the rest
// are the same for women and men.
Surname surname(const char *utf8)
{
    // The test runs on the converted bytes and the tails are ASCII, so Polish letters earlier in
    // the name don't affect it; only the last byte changes: "Kowalski" gives "Kowalska",
    // "Konieczny" gives "Konieczna".
    std::string male = toCp1250(utf8);
    std::string female = male;
    // The name must be strictly longer than the tail, so a name that is only the tail keeps one
    // form.
    auto endsWith = [&](const char *tail) {
        const std::string t(tail);
        return male.size() > t.size() && male.compare(male.size() - t.size(), t.size(), t) == 0;
    };
    // "dzki" needs its own test because "Zawadzki" ends in "zki", which "cki" does not match.
    if (endsWith("ski") || endsWith("cki") || endsWith("dzki") || endsWith("ny"))
        female.back() = 'a';
    return {male, female};
}

const Vocabulary &vocabulary()
{
    // A function-local static filled by a lambda on the first call; C++ runs that initialisation
    // once even with threads, and a logic_error from a bad list leaves it unset, so a later call
    // would try again.
    static const Vocabulary v = [] {
        Vocabulary v;
        // The position of each word fixes which index a draw selects, so editing, reordering or
        // adding entries to any list changes the cases produced for a given seed.
        for (const char *s :
             {"Nowak",      "Kowalski",   "Wiśniewski",  "Wójcik",     "Kowalczyk",  "Kamiński",    "Lewandowski",
              "Zieliński",  "Szymański",  "Woźniak",     "Dąbrowski",  "Kozłowski",  "Jankowski",   "Mazur",
              "Wojciechowski", "Kwiatkowski", "Krawczyk", "Kaczmarek",  "Piotrowski", "Grabowski",   "Zając",
              "Pawłowski",  "Michalski",  "Król",        "Wieczorek",  "Jabłoński",  "Wróbel",      "Nowakowski",
              "Majewski",   "Olszewski",  "Stępień",     "Malinowski", "Jaworski",   "Adamczyk",    "Dudek",
              "Nowicki",    "Pająk",      "Górski",      "Sikora",     "Walczak",    "Baran",       "Rutkowski",
              "Michalak",   "Szewczyk",   "Ostrowski",   "Tomaszewski", "Pietrzak",  "Zalewski",    "Wróblewski",
              "Jasiński",   "Marciniak",  "Bąk",         "Sadowski",   "Zawadzki",   "Duda",        "Włodarczyk",
              "Chmielewski", "Borkowski", "Sokołowski",  "Szczepański", "Sawicki",   "Kucharski",   "Lis",
              "Maciejewski", "Kubiak",    "Kalinowski",  "Mazurek",    "Wysocki",    "Kołodziej",   "Kaźmierczak",
              "Czarnecki",  "Sobczak",    "Konieczny",   "Urbański",   "Głowacki",   "Zakrzewski",  "Krajewski",
              "Krupa",      "Łukasik",    "Żak",         "Ślusarczyk", "Łuczak",     "Śliwiński",   "Żukowski",
              "Ćwik",       "Źrebiec",    "Ogórek",      "Świątek",    "Łapiński",   "Żmuda",       "Grzelak",
              "Orłowski",   "Gajewski",   "Szulc",       "Bielecki",   "Przybylski", "Dziedzic",    "Witkowski"})
            v.surnames.push_back(surname(s));
        v.maleNames = convert({"Jan",      "Andrzej",    "Piotr",   "Krzysztof", "Stanisław", "Tomasz",  "Paweł",
                               "Józef",    "Marcin",     "Marek",   "Michał",    "Grzegorz",  "Jerzy",   "Tadeusz",
                               "Adam",     "Łukasz",     "Zbigniew", "Ryszard",  "Dariusz",   "Henryk",  "Mariusz",
                               "Kazimierz", "Wojciech",  "Robert",  "Mateusz",   "Rafał",     "Jacek",   "Janusz",
                               "Mirosław", "Maciej",     "Sławomir", "Jarosław", "Kamil",     "Wiesław", "Roman",
                               "Władysław", "Jakub",     "Artur",   "Zdzisław",  "Edward",    "Mieczysław", "Przemysław",
                               "Czesław",  "Leszek",     "Bogdan",  "Bolesław"});
        v.femaleNames = convert({"Anna",     "Maria",    "Katarzyna", "Małgorzata", "Agnieszka", "Barbara", "Ewa",
                                 "Krystyna", "Elżbieta", "Magdalena", "Joanna",    "Zofia",     "Aleksandra", "Monika",
                                 "Teresa",   "Danuta",   "Natalia",  "Karolina",   "Marta",     "Beata",   "Dorota",
                                 "Halina",   "Janina",   "Jadwiga",  "Alicja",     "Iwona",     "Grażyna", "Żaneta",
                                 "Bożena",   "Urszula",  "Renata",   "Łucja",      "Jolanta",   "Wiesława", "Róża",
                                 "Stanisława", "Genowefa", "Bronisława"});
        v.brands = convert({"Bałtyk",  "Polmex",  "Agromax", "Budrex", "Transpol", "Żuraw",  "Wisła",
                            "Tatry",   "Słoneczko", "Zorza", "Dębina", "Mazowsze", "Energo-Serwis", "Łącznik",
                            "Świt",    "Kopernik", "Jutrzenka", "Gródek", "Rzemieślnik", "Śnieżka"});
        v.streets = convert({"Długa",        "Krakowska", "Mickiewicza", "Słowackiego", "Kościuszki", "Piłsudskiego",
                             "Żeromskiego",  "Łąkowa",    "Ogrodowa",    "Polna",       "Szkolna",    "Lipowa",
                             "Kwiatowa",     "3 Maja",    "Jana Pawła II", "Wrocławska", "Zielona",   "Różana",
                             "Świętokrzyska", "Grunwaldzka", "Kościelna", "Źródlana",   "Ślusarska",  "Wąska"});
        v.codeWords = convert({"PILNE",  "AKTA",    "ZALICZKA", "VIP",     "ODWOŁANIE", "Orzeł",  "Sokół",
                               "Żuraw",  "Łabędź",  "Bocian",   "Jesion",  "Dąb",       "Klon",   "Wrzos",
                               "Bursztyn", "Nefryt", "Teczka",  "Szafa B", "Delta",     "Omega",  "ARCHIWUM",
                               "Ś.P.",   "RODO",    "KOMORNIK", "Zaległe", "Pełnomocn."});
        v.mailDomains = convert({"poczta.onet.pl", "wp.pl", "gmail.com", "interia.pl", "o2.pl", "op.pl"});
        // Each row holds the name, the locative phrase with its preposition, and a full post code
        // or only its leading part, such as "30-" or "0".
        const char *townList[][3] = {
            {"Kraków", "w Krakowie", "30-"},        {"Wieliczka", "w Wieliczce", "32-020"},
            {"Tarnów", "w Tarnowie", "33-1"},       {"Nowy Sącz", "w Nowym Sączu", "33-30"},
            {"Warszawa", "w Warszawie", "0"},       {"Łódź", "w Łodzi", "9"},
            {"Katowice", "w Katowicach", "40-"},    {"Gdańsk", "w Gdańsku", "80-"},
            {"Poznań", "w Poznaniu", "6"},          {"Wrocław", "we Wrocławiu", "5"},
            {"Bochnia", "w Bochni", "32-700"},      {"Myślenice", "w Myślenicach", "32-400"},
            {"Skawina", "w Skawinie", "32-050"},    {"Zakopane", "w Zakopanem", "34-500"},
            {"Oświęcim", "w Oświęcimiu", "32-600"}, {"Chrzanów", "w Chrzanowie", "32-500"},
        };
        // The post code part is ASCII and is stored as written.
        for (const auto &t : townList)
            v.towns.push_back({toCp1250(t[0]), toCp1250(t[1]), t[2]});
        const struct {
            const char *title, *repertory;
            bool regional;
        } kindList[] = {
            {"Sprawa o zapłatę", "C", true},
            {"Sprawa o zapłatę w postępowaniu upominawczym", "Nc", true},
            {"Rozwód", "C", false},
            {"Separacja", "C", false},
            {"Podział majątku wspólnego", "Ns", true},
            {"Alimenty", "RC", true},
            {"Podwyższenie alimentów", "RC", true},
            {"Ustalenie kontaktów z dzieckiem", "Nsm", true},
            {"Stwierdzenie nabycia spadku", "Ns", true},
            {"Dział spadku", "Ns", true},
            {"Zasiedzenie nieruchomości", "Ns", true},
            {"Zniesienie współwłasności", "Ns", true},
            {"Eksmisja", "C", true},
            {"Wydanie nieruchomości", "C", true},
            {"Służebność drogi koniecznej", "Ns", true},
            {"Przywrócenie do pracy", "P", true},
            {"Wynagrodzenie za pracę w godzinach nadliczbowych", "P", true},
            {"Odszkodowanie za wypadek komunikacyjny", "C", false},
            {"Zadośćuczynienie za naruszenie dóbr osobistych", "C", false},
            {"Zachowek", "C", true},
            {"Rozwiązanie umowy najmu lokalu", "C", true},
            {"Zwrot kaucji", "C", true},
            {"Uznanie czynności prawnej za bezskuteczną", "C", false},
            {"Sprzeciw od nakazu zapłaty", "C", true},
            {"Apelacja od wyroku", "Ca", false},
            {"Zażalenie na postanowienie", "Cz", false},
            {"Kradzież z włamaniem", "K", true},
            {"Prowadzenie pojazdu w stanie nietrzeźwości", "K", true},
            {"Oszustwo", "K", true},
            {"Uszkodzenie ciała", "K", true},
            {"Wykroczenie drogowe", "W", true},
            {"Odwołanie od decyzji ZUS w sprawie emerytury", "U", false},
            {"Upadłość konsumencka", "GUp", true},
            {"Zapłata za dostawę towaru", "GC", true},
            {"Kara umowna za opóźnienie robót budowlanych", "GC", false},
            {"Ustanowienie rozdzielności majątkowej", "RC", true},
            {"Pozbawienie władzy rodzicielskiej", "Nsm", true},
            {"Ubezwłasnowolnienie", "Ns", false},
        };
        // Only titles need converting; the repertory stays a pointer to its literal.
        for (const auto &k : kindList)
            v.kinds.push_back({toCp1250(k.title), k.repertory, k.regional});
        // {date}, {amount}, {name}, {town}, {street}, {n}, {sig}, {court} are
        // filled in for each use.
        v.sentences = convert({
            "Klient zgłosił się do kancelarii w dniu {date} z prośbą o pomoc prawną.",
            "Pozwany nie uiścił należności w kwocie {amount} wraz z odsetkami ustawowymi za opóźnienie.",
            "Powód domaga się zasądzenia kwoty {amount} tytułem zadośćuczynienia za doznaną krzywdę.",
            "Na podstawie art. {n} k.c. wniesiono o udzielenie zabezpieczenia roszczenia przed wszczęciem postępowania.",
            "Sąd wyznaczył rozprawę na dzień {date}, godz. 9:30, sala {n}.",
            "Złożono wniosek o zwolnienie od kosztów sądowych wraz z oświadczeniem o stanie rodzinnym, majątku, dochodach i źródłach utrzymania.",
            "Pełnomocnik strony przeciwnej wniósł o oddalenie powództwa w całości i zasądzenie kosztów procesu.",
            "Świadek {name} potwierdził okoliczności zawarcia umowy oraz wysokość uzgodnionego wynagrodzenia.",
            "Należy uzyskać odpis księgi wieczystej KR1P/000{n}/8 oraz wypis z rejestru gruntów.",
            "Termin na wniesienie apelacji upływa z dniem {date}.",
            "Zgodnie z § {n} umowy strony ustaliły wynagrodzenie ryczałtowe, płatne po odbiorze końcowym.",
            "Biegły sądowy z zakresu budownictwa sporządził opinię, do której należy ustosunkować się w terminie 14 dni.",
            "Małżonkowie pozostają w separacji faktycznej od {date}; wspólne pożycie ustało całkowicie i trwale.",
            "Wnioskodawczyni wnosi o ustalenie, że w skład majątku wspólnego wchodzi lokal mieszkalny przy ul. {street} {town}.",
            "Uczestnik postępowania kwestionuje wysokość nakładów poczynionych z majątku osobistego na majątek wspólny.",
            "Oskarżony nie przyznał się do popełnienia zarzucanego mu czynu i odmówił składania wyjaśnień.",
            "Prokurator wniósł o wymierzenie kary {n} miesięcy pozbawienia wolności z warunkowym zawieszeniem jej wykonania.",
            "Dłużnik ogłosił upadłość; wierzytelność zgłoszono syndykowi w terminie wskazanym w obwieszczeniu.",
            "Komornik sądowy przy {court} prowadzi egzekucję pod sygn. Km {n}/24; dotychczas wyegzekwowano {amount}.",
            "Ustalono z klientem wynagrodzenie w kwocie {amount} netto plus VAT, płatne w dwóch ratach.",
            "Do akt dołączono fakturę VAT nr {n}/2024, potwierdzenie przelewu oraz korespondencję e-mail stron.",
            "Klient prosi o kontakt telefoniczny wyłącznie po godz. 16:00, w dni robocze.",
            "Żądanie pozwu obejmuje również zwrot kosztów postępowania, w tym kosztów zastępstwa procesowego według norm przepisanych.",
            "Pracodawca rozwiązał umowę o pracę bez wypowiedzenia, powołując się na art. 52 § 1 pkt 1 k.p.",
            "Wezwanie przedsądowe doręczono dłużnikowi w dniu {date}; pozostało bez odpowiedzi.",
            "Mediacja zakończyła się zawarciem ugody, którą sąd zatwierdził postanowieniem z dnia {date}.",
            "Strona przeciwna zarzuca przedawnienie roszczenia – sprawdzić bieg terminu z art. 118 k.c.",
            "Przesłuchanie stron odroczono z uwagi na chorobę pełnomocnika pozwanego; nowy termin zostanie wyznaczony z urzędu.",
            "Wyrok {court} z dnia {date}, sygn. akt {sig}, jest prawomocny; złożono wniosek o nadanie klauzuli wykonalności.",
            "Spadkodawca zmarł w dniu {date} {town}, nie pozostawił testamentu; do spadku powołani są zstępni.",
            "Ze względu na dobro małoletnich dzieci sąd zobowiązał rodziców do udziału w mediacji rodzinnej.",
            "Opłata od pozwu wynosi {amount}; uiszczono ją przelewem na rachunek bankowy sądu.",
            "W odpowiedzi na pozew pozwana spółka podniosła zarzut potrącenia wierzytelności w kwocie {amount}.",
            "Pani {name} została zgłoszona jako świadek na okoliczność stanu technicznego lokalu przy ul. {street}.",
            "Sprawa toczy się przed {court} pod sygnaturą {sig}; referentem jest sędzia {name}.",
            "Pismo przygotowawcze należy złożyć w terminie dwóch tygodni od doręczenia zobowiązania, pod rygorem pominięcia twierdzeń i dowodów.",
            "Klient przekazał oryginały umowy przedwstępnej, aktu notarialnego Rep. A nr {n}/2019 oraz protokołu zdawczo-odbiorczego.",
            "Ubezpieczyciel przyznał w postępowaniu likwidacyjnym jedynie {amount}, co w ocenie klienta jest kwotą rażąco zaniżoną.",
            "Wniosek dowodowy o przeprowadzenie dowodu z opinii biegłego lekarza ortopedy został dopuszczony na rozprawie w dniu {date}.",
            "Pozostaje do ustalenia, czy nieruchomość {town} wchodzi w skład spadku, czy została darowana za życia spadkodawcy.",
            "Uwaga: „pełnomocnictwo substytucyjne” udzielone aplikantowi adwokackiemu {name} – sprawdzić zakres umocowania.",
        });
        // Each event holds at most one slot, {date} or {amount}, which state() fills.
        v.stateEvents = convert({
            "złożono pozew", "uiszczono opłatę od pozwu", "doręczono odpis pozwu pozwanemu",
            "wpłynęła odpowiedź na pozew", "wyznaczono termin rozprawy na {date}", "rozprawa odroczona",
            "przesłuchano świadków", "oczekujemy na opinię biegłego", "złożono pismo przygotowawcze",
            "wydano wyrok – powództwo uwzględnione w całości", "wydano wyrok – oddalono powództwo",
            "wniesiono apelację", "postępowanie zawieszone", "zawarto ugodę przed mediatorem", "sprawa zakończona",
            "klient zalega z zapłatą honorarium: {amount}", "wysłano wezwanie do zapłaty",
            "skierowano wniosek egzekucyjny do komornika", "czekamy na dokumenty od klienta",
            "akta przekazane do archiwum", "sąd zwrócił pismo – uzupełnić braki formalne w terminie 7 dni",
            "telefon od klienta – prosi o informację o stanie sprawy",
        });
        // The typographic dash and quotes as single Windows-1250 bytes, shared by the client and
        // title builders.
        v.dash = toCp1250("–");
        v.quoteOpen = toCp1250("„");
        v.quoteClose = toCp1250("”");
        return v;
    }();
    return v;
}

// Division numerals for signatures; between(0, 11) can pick any of the twelve.
const char *const kRomans[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};

// Mail addresses have no Polish letters: "jżak" becomes "jzak".
std::string mailLogin(const std::string &cp1250Name)
{
    // from holds eighteen Polish letters as single bytes, and to holds ASCII letters at the same
    // positions, with capitals mapped straight to lower case.
    static const std::string from = toCp1250("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
    static const char *const to = "acelnoszzacelnoszz";
    std::string out;
    // Works byte by byte, which matches one letter per byte in Windows-1250; ASCII capitals are
    // lowered afterwards, so the initial of "Łukasz" plus "Żak" becomes "lzak".
    for (char c : cp1250Name) {
        const size_t at = from.find(c);
        if (at != std::string::npos)
            c = to[at];
        out += char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return out;
}

// Days counted from 1970-01-01, turned into "YYYY-MM-DD" (the proleptic
// Gregorian calendar, after Howard Hinnant's civil_from_days).
std::string isoDate(int days)
{
    // Traced for days = 0: z = 719468, era = 4, dayOfEra = 135080, yearOfEra = 369, dayOfYear =
    // 306, shiftedMonth = 10, dayOfMonth = 1, month = 1. Years run from March here, so January and
    // February add one: year = 369 + 1600 + 1 = 1970, giving "1970-01-01".
    const int z = days + 719468;
    const int era = z / 146097;
    const int dayOfEra = z - era * 146097;
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int dayOfMonth = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const int month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    const int year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, dayOfMonth);
    return buf;
}

// 2016-01-01 and 2026-12-31 as day numbers: the years the cases span.
constexpr int kFirstDay = 16801;
constexpr int kLastDay = 20818;

// Keeps the last two digits with a leading zero: 2024 gives "24" and 5 gives "05".
std::string twoDigits(int n)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n % 100);
    return buf;
}

} // namespace

// Touching the vocabulary here moves its one-time conversion, and any error in the lists, to
// construction instead of the first next().
CaseGenerator::CaseGenerator(uint64_t seed) : state_(seed)
{
    vocabulary();
}

// splitmix64: small, fast and the same everywhere, unlike the standard
// library's distributions.
uint64_t CaseGenerator::nextRandom()
{
    // Each call adds the same constant to state_, so the nth value depends only on the seed and n.
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int CaseGenerator::between(int low, int high)
{
    // Both ends are inclusive: the range has high - low + 1 values and the raw number is reduced
    // modulo that count, so between(1, 100) is 1 + r % 100. high must not be below low.
    return low + int(nextRandom() % uint64_t(high - low + 1));
}

bool CaseGenerator::percent(int chance)
{
    // chance counts out of 100: percent(0) is never true and percent(100) always is, yet both use
    // up one draw.
    return between(1, 100) <= chance;
}

template <typename List>
const typename List::value_type &CaseGenerator::pick(const List &list)
{
    // list must not be empty; a list of n entries yields an index from 0 to n - 1.
    return list[size_t(between(0, int(list.size()) - 1))];
}

int CaseGenerator::day()
{
    return between(kFirstDay, kLastDay);
}

// Dates inside prose are written the Polish way: "12.04.2023 r.".
std::string CaseGenerator::date()
{
    // isoDate gives "2023-04-12", and the slices at 8, 5 and 0 rearrange it into "12.04.2023 r.".
    const std::string iso = isoDate(day());
    return iso.substr(8, 2) + "." + iso.substr(5, 2) + "." + iso.substr(0, 4) + " r.";
}

// "12 345,67 zł": blanks between thousands, a decimal comma.
std::string CaseGenerator::amount()
{
    // Seven amounts in ten lie from 100 to 49 999 zł; the rest lie from 50 000 to 2 500 000.
    const int zloty = percent(70) ? between(100, 49999) : between(50000, 2500000);
    std::string digits = std::to_string(zloty);
    std::string grouped;
    // A blank goes before each digit that starts a group of three counted from the right: "12345"
    // becomes "12 345" and "1234567" becomes "1 234 567".
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ' ';
        grouped += digits[i];
    }
    // Six amounts in ten end in ",00", the others in 01 to 99 padded by twoDigits; "ł" is
    // converted again on every call.
    return grouped + "," + twoDigits(percent(60) ? 0 : between(1, 99)) + " z" + toCp1250("ł");
}

std::string CaseGenerator::personName()
{
    const Vocabulary &v = vocabulary();
    // Draw order is surname, then the coin for the sex, then the first name, and only the chosen
    // branch draws a name.
    const Surname &s = pick(v.surnames);
    return percent(50) ? pick(v.maleNames) + " " + s.male : pick(v.femaleNames) + " " + s.female;
}

std::string CaseGenerator::town()
{
    return pick(vocabulary().towns).locative;
}

// Clients are listed surname first, as an office sorts them; some are firms,
// housing co-operatives or couples.
std::string CaseGenerator::client()
{
    const Vocabulary &v = vocabulary();
    const Surname &s = pick(v.surnames);
    std::string text;
    // kind splits clients into 1–42 a man, 43–82 a woman, 83–87 a couple under the feminine
    // surname, and 88–100 a firm or association.
    const int kind = between(1, 100);
    if (kind <= 42) {
        text = s.male + " " + pick(v.maleNames);
    } else if (kind <= 82) {
        text = s.female + " " + pick(v.femaleNames);
    } else if (kind <= 87) {
        text = s.female + " " + pick(v.femaleNames) + " i " + pick(v.maleNames);
    } else {
        // The quoted brand is drawn for every firm, including the forms that then draw another
        // brand or ignore it.
        const std::string brand = v.quoteOpen + pick(v.brands) + v.quoteClose;
        switch (between(0, 5)) {
        case 0: text = "PHU " + brand + " " + s.male; break;
        case 1: text = pick(v.brands) + " Sp. z o.o."; break;
        case 2: text = s.male + " i " + pick(v.surnames).male + " s.c."; break;
        case 3: text = toCp1250("Spółdzielnia Mieszkaniowa ") + brand; break;
        case 4: text = toCp1250("Wspólnota Mieszkaniowa ul. ") + pick(v.streets) + " " + std::to_string(between(1, 120)); break;
        default: text = pick(v.brands) + " S.A."; break;
        }
    }
    // The record editor accepts no more than the declared width.
    if (text.size() > 40)
        text.resize(40);
    // One byte is one letter in Windows-1250, so the cut at 40 bytes never splits a character.
    return text;
}

std::string CaseGenerator::caseTitle()
{
    const Vocabulary &v = vocabulary();
    const CaseKind &kind = pick(v.kinds);
    std::string text = kind.title;
    // 82 titles in 100 get a court signature, e.g. "Alimenty – III RC 245/23 SR w Tarnowie"; three
    // in ten of the rest note that no claim has been filed yet.
    if (percent(82)) {
        // Case numbers run from 1 to 999 four times in five, otherwise from 1000 to 4999; the
        // two-digit year runs from 16 to 26.
        const int number = percent(80) ? between(1, 999) : between(1000, 4999);
        text += " " + v.dash + " " + kRomans[between(0, 11)] + " " + kind.repertory + " " + std::to_string(number) +
                "/" + twoDigits(between(16, 26)) + (kind.regionalCourt ? " SR " : " SO ") + town();
    } else if (percent(30)) {
        text += " " + v.dash + toCp1250(" przed wniesieniem pozwu");
    }
    if (text.size() > 120)
        text.resize(120);
    // Titles with a signature can pass 120 bytes and are cut there, a whole letter per byte.
    return text;
}

std::string CaseGenerator::codeWord()
{
    // Four code words in ten get a number suffix from 1 to 99, e.g. "AKTA-17".
    std::string word = pick(vocabulary().codeWords);
    if (percent(40))
        word += "-" + std::to_string(between(1, 99));
    return word;
}

std::string CaseGenerator::sentence()
{
    const Vocabulary &v = vocabulary();
    // Each slot runs from '{' to the next '}'; the braces are dropped, the name picks the filler
    // below, and a name not listed adds nothing.
    const std::string &pattern = pick(v.sentences);
    std::string out;
    // Reserves room for the pattern plus typical slot text; longer fillers just make the string
    // grow.
    out.reserve(pattern.size() + 40);
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '{') {
            out += pattern[i];
            continue;
        }
        const size_t end = pattern.find('}', i);
        const std::string slot = pattern.substr(i + 1, end - i - 1);
        // i moves to the closing brace, so the loop's ++i continues after the slot.
        i = end;
        if (slot == "date") {
            out += date();
            // The date ends in "r."; a full stop after it is not doubled.
            if (i + 1 < pattern.size() && pattern[i + 1] == '.')
                ++i;
        } else if (slot == "amount")
            out += amount();
        else if (slot == "name")
            out += personName();
        else if (slot == "town")
            out += town();
        else if (slot == "street")
            out += pick(v.streets) + " " + std::to_string(between(1, 150));
        else if (slot == "n")
            out += std::to_string(between(1, 450));
        else if (slot == "court")
            out += (percent(70) ? "SR " : "SO ") + town();
        else if (slot == "sig")
            out += std::string(kRomans[between(0, 11)]) + " C " + std::to_string(between(1, 2999)) + "/" +
                   twoDigits(between(16, 26));
    }
    return out;
}

// Paragraphs of one to three sentences, CR LF between lines, now and then an
// empty line or a dated note, until the text reaches the wanted size.
std::string CaseGenerator::description(size_t targetBytes)
{
    // The loop stops only once the text reaches targetBytes, so it overshoots by up to one
    // paragraph, which next() trims; a target of 0 gives an empty string.
    std::string text;
    text.reserve(targetBytes + 300);
    while (text.size() < targetBytes) {
        // Separators go only between paragraphs, two CR LF 15 times in 100 and one otherwise, so
        // the text never starts or ends with a line break.
        if (!text.empty())
            text += percent(15) ? "\r\n\r\n" : "\r\n";
        // One paragraph in five opens with an ISO date and a colon, e.g. "2021-03-05: ".
        if (percent(20))
            text += isoDate(day()) + ": ";
        const int count = between(1, 3);
        for (int i = 0; i < count; ++i) {
            if (i > 0)
                text += ' ';
            text += sentence();
        }
    }
    return text;
}

std::string CaseGenerator::address()
{
    const Vocabulary &v = vocabulary();
    const Town &t = pick(v.towns);
    // Completes the code to six characters, with '-' at position 2 and random digits elsewhere:
    // "33-1" gains two digits, "0" becomes a digit, '-', three digits, and "32-020" stays as it
    // is.
    std::string postCode = t.postCode;
    while (postCode.size() < 6)
        postCode += postCode.size() == 2 ? '-' : char('0' + between(0, 9));
    // Half the street numbers get a flat number from 1 to 60.
    std::string text = "ul. " + pick(v.streets) + " " + std::to_string(between(1, 150));
    if (percent(50))
        text += "/" + std::to_string(between(1, 60));
    text += "\r\n" + postCode + " " + t.name;
    // Zero to two extra lines follow, each drawn on its own as phone, mail or PESEL, so the same
    // kind can appear twice.
    const int extra = between(0, 2);
    for (int i = 0; i < extra; ++i) {
        switch (between(0, 2)) {
        case 0:
            text += "\r\ntel. " + std::to_string(between(500, 799)) + " " + std::to_string(between(100, 999)) + " " +
                    std::to_string(between(100, 999));
            break;
        case 1: {
            // The login is the first byte of a first name plus a masculine surname; single-byte
            // letters make that byte a whole letter.
            const std::string login = mailLogin(pick(v.maleNames).substr(0, 1) + pick(v.surnames).male);
            text += "\r\ne-mail: " + login + "@" + pick(v.mailDomains);
            break;
        }
        default: {
            // Eleven digits, each drawn on its own.
            std::string pesel;
            for (int d = 0; d < 11; ++d)
                pesel += char('0' + between(0, 9));
            text += "\r\nPESEL " + pesel;
            break;
        }
        }
    }
    return text;
}

// One dated line per step of the case, oldest first.
std::string CaseGenerator::state()
{
    const Vocabulary &v = vocabulary();
    std::string text;
    // The start is at most kLastDay - 900 and up to nine later steps add at most 90 days each, so
    // the last line stays at or before kLastDay - 90; each step adds at least one day, so dates
    // rise strictly.
    const int lines = between(1, 10);
    int when = between(kFirstDay, kLastDay - 10 * 90);
    for (int i = 0; i < lines; ++i) {
        if (i > 0)
            text += "\r\n";
        std::string event = pick(v.stateEvents);
        // Only the first slot is filled, and any slot other than {date} becomes an amount; a date
        // inside the event is drawn apart from the line's own date.
        const size_t slot = event.find('{');
        if (slot != std::string::npos) {
            const size_t end = event.find('}', slot);
            const bool isDate = event.compare(slot, end - slot + 1, "{date}") == 0;
            event.replace(slot, end - slot + 1, isDate ? date() : amount());
        }
        // Each line reads like "2019-05-14 – złożono pozew".
        text += isoDate(when) + " " + v.dash + " " + event;
        when += between(1, 90);
    }
    return text;
}

// An encrypted field is one line of upper-case hexadecimal pairs, two digits
// per byte of the plain text; the bytes of a cipher look like noise.
std::string CaseGenerator::encrypted(const std::string &plain)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(plain.size() * 2);
    // A running 64-bit state takes in each plain byte, and the state's top byte becomes the output
    // byte, so every output byte depends on all bytes before it and the result is exactly twice
    // the plain length.
    uint64_t mix = 0x2545F4914F6CDD1Dull;
    for (unsigned char c : plain) {
        mix = mix * 6364136223846793005ull + 1442695040888963407ull + c;
        const unsigned char b = static_cast<unsigned char>(mix >> 56);
        // High nibble first, so a top byte of 0x3A gives "3A".
        out += hex[b >> 4];
        out += hex[b & 15];
    }
    return out;
}

CaseTable::CaseFields CaseGenerator::next()
{
    CaseTable::CaseFields f;
    // Four cases in 100 get a date of blanks laid out like "YYYY-MM-DD", ten characters.
    f.Termin = percent(4) ? "    -  -  " : isoDate(day());
    f.Klient = client();
    f.Sprawa = caseTitle();
    // The two code words are drawn independently: 40 in 100 for the first, 15 in 100 for the
    // second.
    if (percent(40))
        f.Kryptonim1 = codeWord();
    if (percent(15))
        f.Kryptonim2 = codeWord();
    // Two descriptions in 100 are stored as hex; the plain target tops out at 1425, half the 2850
    // of plain ones, because the hex doubles it.
    if (percent(2)) {
        f.Opis = encrypted(description(size_t(between(50, 1425))));
        // 3000 is even, so cutting the hex there keeps whole byte pairs.
        if (f.Opis.size() > 3000)
            f.Opis.resize(3000);
    } else {
        f.Opis = description(size_t(between(100, 2850)));
        // The overshoot of description() can pass 3000 bytes; when the cut falls inside a CR LF,
        // the lone CR is dropped so the text ends at a whole line.
        if (f.Opis.size() > 3000) {
            f.Opis.resize(3000);
            if (f.Opis.back() == '\r')
                f.Opis.pop_back();
        }
    }
    f.Adres = address();
    // Three histories in 100 are stored as hex; Stan keeps whatever length state() or encrypted()
    // gives.
    f.Stan = percent(3) ? encrypted(state()) : state();
    return f;
}

namespace {

// Deleters for unique_ptr, so the database and its statements are released on every path out of
// generateCaseDatabase, including exceptions thrown by fail().
struct DbCloser {
    void operator()(sqlite3 *db) const { sqlite3_close(db); }
};
struct StmtFinalizer {
    void operator()(sqlite3_stmt *stmt) const { sqlite3_finalize(stmt); }
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;
using StmtHandle = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

[[noreturn]] void fail(sqlite3 *db, const std::string &what)
{
    // SQLite leaves the handle null only when it could not allocate one, hence the out-of-memory
    // text; otherwise the handle's last error message is appended.
    throw std::runtime_error(what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

void exec(sqlite3 *db, const char *sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(db, std::string("cannot run \"") + sql + "\"");
}

StmtHandle prepare(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
        fail(db, std::string("cannot prepare \"") + sql + "\"");
    return StmtHandle(stmt);
}

// Binds as the program's storage layer does: text with an explicit byte
// length, so the Windows-1250 bytes are stored unchanged.
void bindAndStep(sqlite3 *db, sqlite3_stmt *stmt, std::initializer_list<const std::string *> values)
{
    // Parameters are numbered from 1 in the order of values; with SQLITE_STATIC SQLite keeps
    // pointers to the strings, which lasts long enough because the step finishes before this call
    // returns.
    int index = 1;
    for (const std::string *value : values) {
        if (sqlite3_bind_text64(stmt, index++, value->data(), value->size(), SQLITE_STATIC, SQLITE_UTF8) != SQLITE_OK)
            fail(db, "cannot bind a value");
    }
    if (sqlite3_step(stmt) != SQLITE_DONE)
        fail(db, "cannot insert a case");
    // The reset readies the statement for the next row; the bindings stay, but every call binds
    // all of them again.
    sqlite3_reset(stmt);
}

} // namespace

void generateCaseDatabase(const std::string &fileName, int64_t count, uint64_t seed)
{
    if (count < 0)
        throw std::runtime_error("the number of cases cannot be negative");
    // Files from an earlier run, the rollback journal included, are removed first; a failure such
    // as a missing file is ignored.
    std::remove(fileName.c_str());
    std::remove((fileName + "-journal").c_str());

    sqlite3 *raw = nullptr;
    const int rc = sqlite3_open_v2(fileName.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owned at once, because sqlite3_open_v2 may return a handle even when it fails, and that
    // handle still has to be closed.
    DbHandle db(raw);
    if (rc != SQLITE_OK)
        fail(raw, "cannot create " + fileName);
    // Nothing to protect while the file is being made: a failed run is thrown
    // away. Neither setting is stored in the file.
    exec(db.get(), "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;");
    exec(db.get(), CaseTable::CreateTableSql);
    // All rows go into one transaction, so they are written out together at COMMIT instead of one
    // by one.
    exec(db.get(), "BEGIN");
    // With count above zero, the first row is the fixed seed row and the loop adds count - 1
    // generated ones, so the table ends with exactly count rows; count 0 leaves it empty.
    if (count > 0) {
        StmtHandle seedRow = prepare(db.get(), CaseTable::SeedStatement);
        const std::string termin = "2016-01-04", klient = "Pusty";
        // The seed statement takes only the date and the client.
        bindAndStep(db.get(), seedRow.get(), {&termin, &klient});
    }
    StmtHandle insert = prepare(db.get(), CaseTable::InsertStatement);
    CaseGenerator generator(seed);
    // Counting starts at 1 because the seed row already took the first place.
    for (int64_t i = 1; i < count; ++i) {
        const CaseTable::CaseFields f = generator.next();
        bindAndStep(db.get(), insert.get(),
                    {&f.Termin, &f.Klient, &f.Sprawa, &f.Kryptonim1, &f.Kryptonim2, &f.Opis, &f.Adres, &f.Stan});
    }
    // The statement is finalized before COMMIT and the close, since sqlite3_close refuses a
    // connection that still has unfinalized statements.
    insert.reset();
    exec(db.get(), "COMMIT");
    // release() hands the handle to this explicit close, so its result is checked and the deleter
    // does not close it a second time.
    if (sqlite3_close(db.release()) != SQLITE_OK)
        throw std::runtime_error("cannot close " + fileName);
}
