// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog units become pixels of the dialog font's base units.
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <optional>

#include "gui/dialog_units.h"

using namespace Qt::StringLiterals;

class DIALOG_UNITS_TEST : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void arial_8_point_has_the_original_base_units_data();
  void arial_8_point_has_the_original_base_units();
  void base_units_are_known_only_for_arial_metrics_at_96_dpi_data();
  void base_units_are_known_only_for_arial_metrics_at_96_dpi();
  void converts_positions_and_sizes_each_on_their_own_data();
  void converts_positions_and_sizes_each_on_their_own();
};

void DIALOG_UNITS_TEST::arial_8_point_has_the_original_base_units_data() {
  QTest::addColumn<QString>("face");
  QTest::newRow("Arial") << u"Arial"_s;
  QTest::newRow("Liberation Sans") << u"Liberation Sans"_s;
}

// The known base units are the measured ones, under the hinting of the
// run (a second run has full hinting, which rounds every advance).
void DIALOG_UNITS_TEST::arial_8_point_has_the_original_base_units() {
  if (QGuiApplication::primaryScreen()->logicalDotsPerInchY() != 96) {
    QSKIP("The base units are known for 96 dots per inch.");
  }
  QFETCH(QString, face);
  QFont dialog_font(face);
  dialog_font.setPointSize(8);
  const QString shown = QFontInfo(dialog_font).family();
  if (shown != u"Liberation Sans"_s && shown != u"Arial"_s) {
    QSKIP("Neither Arial nor its metric twin Liberation Sans is installed.");
  }
  const DIALOG_BASE_UNITS units = dialog_base_units(dialog_font);
  QCOMPARE(units.horizontal, 6);
  // Qt's own height() is 12 here; dialog units round the descent up.
  QCOMPARE(units.vertical, 13);
  QCOMPARE(units.to_pixels(QSize(322, 315)), QSize(483, 512));
  const std::optional<DIALOG_BASE_UNITS> known = known_base_units(shown, 8, 96);
  QVERIFY(known.has_value());
  QCOMPARE(known->horizontal, units.horizontal);
  QCOMPARE(known->vertical, units.vertical);
}

void DIALOG_UNITS_TEST::
    base_units_are_known_only_for_arial_metrics_at_96_dpi_data() {
  QTest::addColumn<QString>("face");
  QTest::addColumn<double>("points");
  QTest::addColumn<double>("dots_per_inch");
  QTest::addColumn<bool>("known");
  QTest::newRow("Arial") << u"Arial"_s << 8.0 << 96.0 << true;
  QTest::newRow("its twin") << u"Liberation Sans"_s << 8.0 << 96.0 << true;
  // A fallback of other widths, where neither is installed.
  QTest::newRow("other face") << u"DejaVu Sans"_s << 8.0 << 96.0 << false;
  // Large text: the font grows, and so do the base units.
  QTest::newRow("150 %") << u"Liberation Sans"_s << 8.0 << 144.0 << false;
  QTest::newRow("200 %") << u"Arial"_s << 8.0 << 192.0 << false;
  QTest::newRow("other size") << u"Arial"_s << 10.0 << 96.0 << false;
}

void DIALOG_UNITS_TEST::
    base_units_are_known_only_for_arial_metrics_at_96_dpi() {
  QFETCH(QString, face);
  QFETCH(double, points);
  QFETCH(double, dots_per_inch);
  QFETCH(bool, known);
  QCOMPARE(known_base_units(face, points, dots_per_inch).has_value(), known);
}

void DIALOG_UNITS_TEST::converts_positions_and_sizes_each_on_their_own_data() {
  QTest::addColumn<QRect>("dialog_units");
  QTest::addColumn<QRect>("pixels");
  // Base units 6 and 13: x * 1.5 and y * 1.625, rounded to nearest.
  QTest::newRow("log") << QRect(5, 27, 312, 125) << QRect(8, 44, 468, 203);
  QTest::newRow("input line") << QRect(5, 2, 312, 25) << QRect(8, 3, 468, 41);
  QTest::newRow("RESET") << QRect(5, 278, 156, 32) << QRect(8, 452, 234, 52);
  // Half a pixel rounds up, so "+" reaches one pixel into "-" beside it.
  QTest::newRow("+") << QRect(5, 153, 39, 25) << QRect(8, 249, 59, 41);
  QTest::newRow("-") << QRect(44, 153, 39, 25) << QRect(66, 249, 59, 41);
}

void DIALOG_UNITS_TEST::converts_positions_and_sizes_each_on_their_own() {
  QFETCH(QRect, dialog_units);
  QFETCH(QRect, pixels);
  const DIALOG_BASE_UNITS units{6, 13};
  QCOMPARE(units.to_pixels(dialog_units), pixels);
}

QTEST_MAIN(DIALOG_UNITS_TEST)
#include "dialog_units_test.moc"
