/*
 * Builds the HTML strings of the audit report: a one-cell header with the bold translated title, a
 * table template whose heading row holds five translated column names, a five-cell row filled from
 * an EventRowTexts, and a three-cell footer. Every translated word is HTML-escaped before it is
 * joined in. All three tables take their font list from the one Families constant, which
 * fontFamilies also hands out.
 */
#include "documents/ReportHtml.h"

#include <QCoreApplication>

namespace ReportHtml {

namespace {

// Comma-separated with no spaces, so it can go straight into a CSS font-family value and split
// cleanly in fontFamilies.
constexpr char Families[] = "Tahoma,Arial,Calibri";

}  // namespace

QString header()
{
    return QStringLiteral("<table border=\"0\" style=\"width: 100%; font-family: ") + QLatin1String(Families)
        + QStringLiteral("; font-size: 10pt;\">  <tbody>\t<tr style=\"vertical-align: top;\">\t  <td width=\"50%\">       <b>")
        + QCoreApplication::translate("MainWindow", "Audit").toHtmlEscaped() + QStringLiteral("</b>\t  </td>\t</tr>  </tbody></table>");
}

QString tableTemplate()
{
    // Built by concatenation: "%1" must stay the only placeholder, whatever the translations hold.
    return QStringLiteral("<table border=\"0\" style=\"width: 100%; padding: 50px; font-family: ") + QLatin1String(Families)
        + QStringLiteral("; font-size: 8pt;\">  <tr>    <td width=\"4%\" align=\"left\" ><b>")
        + QCoreApplication::translate("MainWindow", "#").toHtmlEscaped() + QStringLiteral("</b></td>    <td width=\"10%\" align=\"left\" ><b>")
        + QCoreApplication::translate("MainWindow", "Device").toHtmlEscaped() + QStringLiteral("</b></td>    <td width=\"18%\" align=\"left\" ><b>")
        + QCoreApplication::translate("MainWindow", "Date").toHtmlEscaped() + QStringLiteral("</b></td>    <td width=\"14%\" align=\"left\" ><b>")
        + QCoreApplication::translate("MainWindow", "User").toHtmlEscaped() + QStringLiteral("</b></td>    <td width=\"54%\" align=\"left\" ><b>")
        + QCoreApplication::translate("MainWindow", "Event").toHtmlEscaped() + QStringLiteral("</b></td>  </tr>%1</table>");
}

QString rowTemplate()
{
    // Placeholders %1 to %5 follow the column order of tableTemplate: number, device, date, user,
    // event.
    return QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td></tr>");
}

QString row(const EventTexts::EventRowTexts &texts)
{
    // One multi-argument arg(): a cell text holding "%2" is not substituted again.
    return rowTemplate().arg(texts.number.toHtmlEscaped(), texts.device.toHtmlEscaped(), texts.date.toHtmlEscaped(),
                             texts.user.toHtmlEscaped(), texts.event.toHtmlEscaped());
}

QString footer(const QString &fileName, const QString &downloadLabel)
{
    // The width is filled per cell below with 40%, 20% and 40%, which together take the whole
    // table width.
    const QString cell = QStringLiteral("<td width=\"%1\" align=\"center\" valign=\"middle\" style=\"font-size: 9pt;\">");
    // The &page; and &total; tokens stay literal and unescaped, so the page-text replacement done
    // at print time finds them; an escaped file name such as "a&page;" becomes "a&amp;page;" and
    // is left alone.
    const QString page = QStringLiteral("%1 &page; %2 &total;")
                             .arg(QCoreApplication::translate("MainWindow", "Page").toHtmlEscaped(),
                                  QCoreApplication::translate("MainWindow", "of").toHtmlEscaped());
    return QStringLiteral("<table border=\"0\" style=\"width: 100%; font-family: ") + QLatin1String(Families)
        + QStringLiteral(";\">  <tbody>\t<tr>     ")
        + cell.arg(QStringLiteral("40%")) + fileName.toHtmlEscaped() + QStringLiteral("\t  </td>\t  ")
        + cell.arg(QStringLiteral("20%")) + page + QStringLiteral("\t  </td>\t  ")
        + cell.arg(QStringLiteral("40%")) + downloadLabel.toHtmlEscaped()
        + QStringLiteral("\t  </td>\t</tr>  </tbody></table>");
}

QStringList fontFamilies()
{
    // Yields {"Tahoma", "Arial", "Calibri"}, in the order the style lists them.
    return QString::fromLatin1(Families).split(QLatin1Char(','));
}

}  // namespace ReportHtml
