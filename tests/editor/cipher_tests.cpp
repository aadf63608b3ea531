// The field cipher: known answers worked out by hand from the algorithm, round
// trips, and the editor's two commands.
#include <QPushButton>

#include "editor/security.h"
#include "platform/radiogroup.h"
#include "tests/editor/fixture.h"

namespace {

const TSecurity kEditorCipher(TSecurity::EditorMultiplier, TSecurity::EditorIncrement);

TEST(SecurityTest, KnownAnswers)
{
    // "zorbe": 17 * (5 + 1) + (122 + 111 + 114 + 98 + 101) = 648 = 0x0288.
    // 'A' 0x41 ^ 0x02 = 0x43; state ((648 + 0x43) * 14125 + 11072) mod 65536
    // = 17903 = 0x45EF; 'B' 0x42 ^ 0x45 = 0x07.
    EXPECT_EQ(PasswordKey("zorbe"), 648);
    EXPECT_EQ(kEditorCipher.Multiplier, 14125);
    struct Vector {
        std::string password, plain, encrypted;
    };
    const std::vector<Vector> vectors = {
        {"zorbe", "AB", "4307"},
        {"zorbe", "Tajne", "563F310362"},
        // "Hasło" and "Zaliczka 500 zł\r\nwpłacona" in Windows-1250 (ł = 0xB3).
        {"Has\xB3o", "Zaliczka 500 z\xB3\r\nwp\xB3" "acona", "58B4F8500628C8598036B8B076239715205F20C8C0EEB7B762"},
        {"", "x", "78"},
        {"zorbe", "", ""},
    };
    for (const Vector &v : vectors) {
        SCOPED_TRACE(v.plain);
        EXPECT_EQ(kEditorCipher.EncodeToHex(v.plain, PasswordKey(v.password)), v.encrypted);
        EXPECT_EQ(kEditorCipher.DecodeFromHex(v.encrypted, PasswordKey(v.password)), v.plain);
    }
}

TEST(SecurityTest, RoundTripsEveryByteAndDecodesLowerCaseTheSame)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    all += "\r\nkoniec";
    for (uint16_t key : {uint16_t(0), uint16_t(17), uint16_t(648), uint16_t(65535)}) {
        const std::string hex = kEditorCipher.EncodeToHex(all, key);
        ASSERT_EQ(hex.size(), all.size() * 2);
        EXPECT_EQ(hex.find_first_not_of("0123456789ABCDEF"), std::string::npos);
        EXPECT_EQ(kEditorCipher.DecodeFromHex(hex, key), all);
        std::string lower = hex;
        for (char &c : lower)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(kEditorCipher.DecodeFromHex(lower, key), all);
    }
}

TEST(SecurityTest, InvalidPairDecodesAsZeroAndTheRestGoesWrongQuietly)
{
    const uint16_t key = PasswordKey("zorbe");
    const std::string plain = "Tajne";
    std::string hex = kEditorCipher.EncodeToHex(plain, key); // 563F310362
    hex[2] = 'G';                                            // second pair "GF"
    const std::string decoded = kEditorCipher.DecodeFromHex(hex + "7", key);
    ASSERT_EQ(decoded.size(), plain.size()) << "the unpaired last character is ignored";
    EXPECT_EQ(decoded[0], 'T');
    // The second byte is 0 ^ the state's high byte, and the state then advances
    // with 0 instead of 0x3F, so every later byte differs too.
    EXPECT_NE(decoded.substr(1), plain.substr(1));
    EXPECT_NE(decoded[2], plain[2]);
}

TEST(SecurityTest, PasswordsWithTheSameLengthAndSumGiveTheSameKey)
{
    EXPECT_EQ(PasswordKey("abc"), PasswordKey("cba"));
    EXPECT_EQ(PasswordKey("ad"), PasswordKey("bc"));
    EXPECT_NE(PasswordKey("abc"), PasswordKey("abcd"));
    EXPECT_EQ(PasswordKey(""), 17);
}

using CipherCommandsTest = Form2Test;

TEST_F(CipherCommandsTest, EncodeAndDecodeOnlyTheChosenMemo)
{
    auto form = CreateForm();
    FillFields(*form);
    form->Edit11->SetText("zorbe");
    const std::string plainState = form->Memo4->Text();

    form->Radio1->SetItemIndex(0);
    form->btnKoduj->click();
    EXPECT_EQ(form->Memo2->Text(), kEditorCipher.EncodeToHex("opis\r\ndruga linia", 648));
    EXPECT_EQ(form->Memo4->Text(), plainState);
    form->btnKoduj->click(); // twice needs decoding twice
    form->btnRozkoduj->click();
    form->btnRozkoduj->click();
    EXPECT_EQ(form->Memo2->Text(), "opis\r\ndruga linia");

    form->Radio1->SetItemIndex(1);
    form->btnKoduj->click();
    EXPECT_EQ(form->Memo4->Text(), "714436CE");
    EXPECT_EQ(form->Memo2->Text(), "opis\r\ndruga linia");
    EXPECT_FALSE(form->RecordModified);
}

TEST_F(CipherCommandsTest, DecodingWithAWrongPasswordAndEncodingAgainIsARoundTrip)
{
    // A wrong password turns the text into arbitrary bytes: lone CR and LF,
    // NUL and every other control byte. Encoding them again with the same
    // wrong password must give the stored cipher text back, byte for byte,
    // so that the right password still opens it.
    std::string plain = "Ugoda: 12 000 z\xB3\r\nwp\xB3" "ata do 30 dni\r\n";
    for (int round = 0; round < 8; ++round)
        for (int b = 0; b < 256; ++b)
            plain += char(b);
    const std::string cipher = kEditorCipher.EncodeToHex(plain, PasswordKey("tajne"));
    const std::string wrong = kEditorCipher.DecodeFromHex(cipher, PasswordKey("bledne"));
    ASSERT_NE(wrong.find('\0'), std::string::npos);
    ASSERT_NE(wrong.find('\r'), std::string::npos);
    ASSERT_NE(wrong.find('\n'), std::string::npos);

    auto form = CreateForm();
    form->Radio1->SetItemIndex(0);
    form->Memo2->SetText(cipher);
    form->Edit11->SetText("bledne");
    form->btnRozkoduj->click();
    EXPECT_EQ(form->Memo2->Text(), wrong);
    form->btnKoduj->click();
    EXPECT_EQ(form->Memo2->Text(), cipher);
    form->Edit11->SetText("tajne");
    form->btnRozkoduj->click();
    EXPECT_EQ(form->Memo2->Text(), plain);
}

TEST_F(CipherCommandsTest, OddLengthTextAndEmptyPasswordAreRefusedAndChangeNothing)
{
    auto form = CreateForm();
    form->Radio1->SetItemIndex(1);
    form->Memo4->SetText("abc");
    dialogs.Expect(TMsgDlgType::mtCustom,
                   QStringLiteral("Ten tekst nie jest tekstem zakodowanym (ma nieparzystą liczbę znaków) - nie "
                                  "rozkodowuję go."),
                   TMsgDlgButtons::mbOK, TModalResult::mrOk);
    form->btnRozkoduj->click();
    EXPECT_EQ(form->Memo4->Text(), "abc");

    form->Edit11->SetText("");
    for (QPushButton *button : {form->btnKoduj, form->btnRozkoduj}) {
        dialogs.Expect(TMsgDlgType::mtCustom,
                       QStringLiteral("Wpisz hasło - bez hasła nie koduję ani nie rozkodowuję tekstu."),
                       TMsgDlgButtons::mbOK, TModalResult::mrOk);
        button->click();
        EXPECT_EQ(form->Memo4->Text(), "abc");
    }

    form->Edit11->SetText("zorbe");
    form->Memo4->SetText("");
    form->btnKoduj->click();
    EXPECT_EQ(form->Memo4->Text(), "");
}

} // namespace
