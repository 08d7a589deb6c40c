// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard flavours of copied lines: CR LF kept in the plain text, the
// line colours and effects kept in HTML and RTF.
#include <QMimeData>
#include <QTest>

#include <vector>

#include "gui/clipboard_formats.h"

namespace {

const LOG_FORMAT automatic{};
const LOG_FORMAT magenta{0, highlight_colour, white_colour};
const LOG_FORMAT bold_black{effect::bold | effect::automatic_background,
                            black_colour, white_colour};

}  // namespace

class CLIPBOARD_FORMATS_TEST : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void plain_text_keeps_cr_lf_exactly();
  void html_keeps_each_lines_format_and_escapes_markup();
  void rtf_has_a_colour_table_and_escapes_its_text();
};

void CLIPBOARD_FORMATS_TEST::plain_text_keeps_cr_lf_exactly() {
  const CLIPBOARD_CONTENT content{
      "\r\nMODE : X\r\n1.A",
      {{"", automatic}, {"MODE : X", magenta}, {"1.A", automatic}}};
  const auto data = mime_data_of(content);
  QCOMPARE(data->data(QStringLiteral("text/plain")),
           QByteArray("\r\nMODE : X\r\n1.A"));
  QVERIFY(data->hasHtml());
  QVERIFY(data->hasFormat(QStringLiteral("text/rtf")));
}

void CLIPBOARD_FORMATS_TEST::html_keeps_each_lines_format_and_escapes_markup() {
  const std::vector<LOG_LINE> lines = {
      {"a<b & c", automatic}, {"  1.Enter", magenta}, {"BMI", bold_black}};
  const QString html = html_of(lines);
  QVERIFY2(html.contains(QStringLiteral("white-space:pre")), qPrintable(html));
  QVERIFY(html.contains(QStringLiteral(">a&lt;b &amp; c<br>")));
  QVERIFY(html.contains(QStringLiteral(
      "<span style=\"color:#b814b8;background-color:#ffffff\">  1.Enter"
      "</span><br>")));
  QVERIFY(html.contains(QStringLiteral(
      "<span style=\"color:#000000;font-weight:bold\">BMI</span>")));
  QVERIFY(!html.contains(u'\n'));
}

void CLIPBOARD_FORMATS_TEST::rtf_has_a_colour_table_and_escapes_its_text() {
  const std::vector<LOG_LINE> lines = {
      {"{a\\b}", automatic}, {"µmol/L \u2192", magenta}, {"x", bold_black}};
  const QByteArray rtf = rtf_of(lines);
  QVERIFY2(rtf.startsWith("{\\rtf1\\ansi"), rtf.constData());
  QVERIFY(rtf.endsWith('}'));
  // Magenta first, then white (its background), then black.
  QVERIFY(
      rtf.contains("{\\colortbl ;\\red184\\green20\\blue184;"
                   "\\red255\\green255\\blue255;\\red0\\green0\\blue0;}"));
  QVERIFY(rtf.contains("\\cf0 \\{a\\\\b\\}\\par"));
  QVERIFY(rtf.contains("\\cf1\\highlight2 \\u181?mol/L \\u8594?\\par"));
  QVERIFY(rtf.contains("\\cf3\\b x}"));
}

QTEST_MAIN(CLIPBOARD_FORMATS_TEST)
#include "clipboard_formats_test.moc"
