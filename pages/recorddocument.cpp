/*
 * Composes one case record onto the composer's pages. It starts a document, sets the margins and a
 * bold 20-point Arial title, then writes the labelled fields and the three free texts at the body
 * size, and ends with a smaller page-number footer. The literal labels are UTF-16 and go through
 * text() into Windows-1250 bytes, the same encoding as the record's texts they are joined with.
 */
#include "pages/recorddocument.h"

#include "pages/pagecomposer.h"
#include "platform/cp1250.h"

namespace {

// Maps each UTF-16 unit on its own through cp1250::fromUnicode, up to the terminating zero.
std::string text(const char16_t *unicode)
{
    std::string out;
    for (const char16_t *c = unicode; *c; ++c)
        out += char(cp1250::fromUnicode(*c));
    return out;
}

} // namespace

void ComposeRecordDocument(TPageComposer &pages, const TRecordTexts &texts)
{
    pages.StartDocument();
    int width = 0, height = 0;
    pages.GetPageSizeMM(width, height);
    // Integer half of the page width in millimetres; the title and the footer are placed at fixed
    // offsets left of it.
    const int half = width / 2;
    pages.SetMarginsMM(20, 25, 20, 15);

    TPageFontSpec title = pages.Font();
    title.Name = QStringLiteral("Arial");
    title.Size = 20;
    title.Bold = true;
    // The font starts from the composer's current one, so any style it carries is switched off
    // here.
    title.Italic = title.Underline = title.StrikeOut = false;
    title.Color = Qt::black;
    pages.SetFont(title);
    pages.WriteTextAt(text(u"Dane Szczegółowe Sprawy"), half - 40);

    // Labels and texts in the title's face and style at the body size.
    pages.SetFontSize(texts.BodySize);
    pages.SkipLines(3);
    pages.WriteTextAt(text(u"Termin sprawy:  ") + texts.Termin + text(u"     Klient:  ") + texts.Klient, 55);
    pages.SkipLines(2);
    pages.WriteTextAt(text(u"Sprawa:   ") + texts.Sprawa, 20);
    pages.SkipLines(2);
    pages.WriteTextAt(text(u"Opis sprawy: "), 20);
    pages.SkipLines(1);
    pages.NewLine();
    pages.WriteText(texts.Opis);
    pages.SkipLines(2);
    pages.WriteTextAt(text(u"Adres klienta i dane pomocnicze: "), 20);
    pages.SkipLines(3);
    pages.WriteText(texts.Adres);
    pages.SkipLines(2);
    pages.WriteTextAt(text(u"Stan sprawy: "), 20);
    pages.SkipLines(2);
    pages.WriteText(texts.Stan);
    // Added after the body, the footer reaches the last page only.
    pages.SetFontSize((texts.BodySize / 4) * 3);
    pages.AddFooterLine(text(u"Strona <<pagenumber>>"), half - 10);
    pages.FinishDocument();
}
