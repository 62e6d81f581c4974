// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing numbers with the decimal comma.
#include "common/numtext.h"

#include <QTest>
#include <cmath>
#include <limits>

// Each _data slot lists inputs with whether they must be accepted and what they yield; its
// matching slot then checks the routine one row at a time.
class TestNumText : public QObject {
    Q_OBJECT
private slots:
    void readReal_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        // Either side of the comma may be empty as long as one digit remains; a lone comma is
        // refused.
        QTest::newRow("0,5") << QByteArray("0,5") << true << 0.5;
        QTest::newRow(",5") << QByteArray(",5") << true << 0.5;
        QTest::newRow("5,") << QByteArray("5,") << true << 5.0;
        QTest::newRow("-0,25") << QByteArray("-0,25") << true << -0.25;
        QTest::newRow("+2") << QByteArray("+2") << true << 2.0;
        // The exponent takes e or E and an optional sign, but no comma of its own.
        QTest::newRow("1e3") << QByteArray("1e3") << true << 1000.0;
        QTest::newRow("1E3") << QByteArray("1E3") << true << 1000.0;
        QTest::newRow("2,5E-2") << QByteArray("2,5E-2") << true << 0.025;
        QTest::newRow("1e+2") << QByteArray("1e+2") << true << 100.0;
        // Whitespace around a real is skipped, tab, carriage return and newline included, while a
        // blank inside the number refuses it.
        QTest::newRow("blanks around") << QByteArray("  0,5  ") << true << 0.5;
        QTest::newRow("tab and newline around") << QByteArray("\t0,5\r\n") << true << 0.5;
        QTest::newRow("0,1667") << QByteArray("0,1667") << true << 0.1667;
        // The point is refused, not read as the separator, so text in the other convention does
        // not pass as a number.
        QTest::newRow("point") << QByteArray("0.5") << false << 0.0;
        QTest::newRow("point at the end") << QByteArray("5.") << false << 0.0;
        QTest::newRow("second comma") << QByteArray("1,5,0") << false << 0.0;
        QTest::newRow("blank inside") << QByteArray("1 000") << false << 0.0;
        QTest::newRow("no digit before exponent") << QByteArray("e3") << false << 0.0;
        QTest::newRow("lone comma") << QByteArray(",") << false << 0.0;
        QTest::newRow("empty") << QByteArray("") << false << 0.0;
        QTest::newRow("blanks only") << QByteArray("   ") << false << 0.0;
        QTest::newRow("exponent without digits") << QByteArray("1e") << false << 0.0;
        QTest::newRow("exponent sign only") << QByteArray("1e-") << false << 0.0;
        QTest::newRow("two signs") << QByteArray("--1") << false << 0.0;
        QTest::newRow("sign alone") << QByteArray("-") << false << 0.0;
        QTest::newRow("letters") << QByteArray("abc") << false << 0.0;
        QTest::newRow("trailing letter") << QByteArray("1x") << false << 0.0;
        QTest::newRow("comma in exponent") << QByteArray("1e2,5") << false << 0.0;
        // Words and prefixes a general parser might take are refused, and so is a value too large
        // for a double, rather than turning into infinity.
        QTest::newRow("inf word") << QByteArray("inf") << false << 0.0;
        QTest::newRow("nan word") << QByteArray("nan") << false << 0.0;
        QTest::newRow("hex") << QByteArray("0x10") << false << 0.0;
        QTest::newRow("beyond double") << QByteArray("1e400") << false << 0.0;
        QTest::newRow("non-breaking space") << QByteArray("\xc2\xa0"
                                                          "1")
                                            << false << 0.0;
    }
    void readReal()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        // A value no row expects, so any write made while refusing a text shows up in the
        // comparison below.
        double read = -12345.0;
        // The text goes in with its length given explicitly, so the reader must stop at the view's
        // end and not at a terminating zero.
        QCOMPARE(
            TextToReal(std::string_view(text.constData(), text.size()), read, HungarianNumbers),
            ok);
        if (ok)
            QCOMPARE(read, value);
        else
            QCOMPARE(read, -12345.0); // a refusal leaves the target alone
    }

    void readInt_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        QTest::newRow("12") << QByteArray("12") << true << 12;
        // Before an integer only blanks and tabs are skipped; a leading newline or a trailing
        // blank refuses the text, unlike the real reader.
        QTest::newRow("blanks in front") << QByteArray("   12") << true << 12;
        QTest::newRow("tab in front") << QByteArray("\t12") << true << 12;
        QTest::newRow("+7") << QByteArray("+7") << true << 7;
        QTest::newRow("-3") << QByteArray("-3") << true << -3;
        QTest::newRow("leading zero") << QByteArray("010") << true << 10;
        QTest::newRow("max") << QByteArray("2147483647") << true << 2147483647;
        // Spelled through a long long, because -2147483648 alone negates a literal that does not
        // fit an int.
        QTest::newRow("min") << QByteArray("-2147483648") << true << int(-2147483648LL);
        QTest::newRow("blank after") << QByteArray("12 ") << false << 0;
        QTest::newRow("comma") << QByteArray("10,0") << false << 0;
        QTest::newRow("point") << QByteArray("10.0") << false << 0;
        QTest::newRow("exponent") << QByteArray("1e3") << false << 0;
        QTest::newRow("empty") << QByteArray("") << false << 0;
        QTest::newRow("blanks only") << QByteArray("  ") << false << 0;
        QTest::newRow("sign only") << QByteArray("-") << false << 0;
        QTest::newRow("letters") << QByteArray("abc") << false << 0;
        // The accepted range is exactly that of a 32-bit signed int; one past either end is
        // refused, not wrapped.
        QTest::newRow("above 32 bits") << QByteArray("2147483648") << false << 0;
        QTest::newRow("below 32 bits") << QByteArray("-2147483649") << false << 0;
        QTest::newRow("huge") << QByteArray("99999999999999999999999") << false << 0;
        QTest::newRow("newline in front") << QByteArray("\n12") << false << 0;
    }
    void readInt()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        QFETCH(int, value);
        int32_t read = -777;
        QCOMPARE(TextToInt(std::string_view(text.constData(), text.size()), read), ok);
        QCOMPARE(read, ok ? value : -777);
    }

    void readSeed_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<uint>("value");
        // Seeds cover the whole unsigned 32-bit range, with blanks around and leading zeros
        // allowed, but no sign of any kind.
        QTest::newRow("12345") << QByteArray("12345") << true << 12345u;
        QTest::newRow("zero") << QByteArray("0") << true << 0u;
        QTest::newRow("largest") << QByteArray("4294967295") << true << 4294967295u;
        QTest::newRow("leading zeros") << QByteArray("000000000007") << true << 7u;
        QTest::newRow("blanks around") << QByteArray(" \t42 \t") << true << 42u;
        QTest::newRow("one beyond 32 bits") << QByteArray("4294967296") << false << 0u;
        QTest::newRow("huge") << QByteArray("99999999999999999999999") << false << 0u;
        QTest::newRow("negative") << QByteArray("-1") << false << 0u;
        QTest::newRow("plus sign") << QByteArray("+5") << false << 0u;
        QTest::newRow("decimal comma") << QByteArray("1,5") << false << 0u;
        QTest::newRow("point") << QByteArray("1.5") << false << 0u;
        QTest::newRow("exponent") << QByteArray("1e3") << false << 0u;
        QTest::newRow("blank inside") << QByteArray("12 345") << false << 0u;
        QTest::newRow("letters") << QByteArray("abc") << false << 0u;
        QTest::newRow("hexadecimal") << QByteArray("0x10") << false << 0u;
        QTest::newRow("empty") << QByteArray("") << false << 0u;
        QTest::newRow("blanks only") << QByteArray("   ") << false << 0u;
    }
    void readSeed()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        QFETCH(uint, value);
        // As in readInt, a sentinel that a refused text must leave unchanged.
        uint32_t read = 777;
        QCOMPARE(TextToSeed(std::string_view(text.constData(), text.size()), read), ok);
        QCOMPARE(read, ok ? value : 777u);
    }

    void writeReal_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("one half") << 0.5 << "0,5";
        // Fifteen significant digits, the last one rounded: 0,1666… becomes 0,166666666666667.
        QTest::newRow("one sixth") << 1.0 / 6.0 << "0,166666666666667";
        // In a double 0.1 + 0.2 is 0.30000000000000004; to 15 digits that is 0,300000000000000,
        // and the trailing zeros are dropped to leave 0,3.
        QTest::newRow("0,1 + 0,2") << 0.1 + 0.2 << "0,3";
        QTest::newRow("500") << 500.0 << "500";
        // Plain notation holds from 1e-5 up to below 1e15; outside that range the exponent is
        // written with a capital E, no plus sign and no leading zeros.
        QTest::newRow("1e-5") << 1e-5 << "0,00001";
        QTest::newRow("1e-6") << 1e-6 << "1E-6";
        QTest::newRow("1,5e-7") << 1.5e-7 << "1,5E-7";
        QTest::newRow("1e14") << 1e14 << "100000000000000";
        QTest::newRow("1e15") << 1e15 << "1E15";
        QTest::newRow("-0,25") << -0.25 << "-0,25";
        QTest::newRow("zero") << 0.0 << "0";
        // Negative zero is written without its sign.
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("0,1667") << 0.1667 << "0,1667";
        // Rounding to 15 digits carries over to 1000000000000000, which reaches 1e15 and so
        // switches to exponent form.
        QTest::newRow("rounds up to next power") << 999999999999999.9 << "1E15";
        QTest::newRow("1,2345e20") << 1.2345e20 << "1,2345E20";
        QTest::newRow("-1e-300") << -1e-300 << "-1E-300";
        QTest::newRow("two thirds") << 2.0 / 3.0 << "0,666666666666667";
        QTest::newRow("123,456") << 123.456 << "123,456";
        QTest::newRow("largest double")
            << std::numeric_limits<double>::max() << "1,79769313486232E308";
        // Non-finite values are written as fixed words, with the sign kept for infinity.
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "Inf";
        QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << "-Inf";
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "NaN";
    }
    void writeReal()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(RealToText(value, HungarianNumbers)), text);
        // The extended-precision writer agrees wherever the value is the same number.
        QCOMPARE(
            QString::fromStdString(RealToText(static_cast<long double>(value), HungarianNumbers)),
            text);
    }

    void writeExtendedUsesItsOwnDigits()
    {
        // 1/3 in 80-bit precision rounds to the same 15 digits; a value between two doubles
        // must be written from its own digits, not from the double it would round to.
        QCOMPARE(QString::fromStdString(RealToText(1.0L / 3.0L, HungarianNumbers)),
            QStringLiteral("0,333333333333333"));
        // 1 + 2^-60 is held exactly in an 80-bit long double but not in a double; rounded to 15
        // digits it is still 1, with no trailing comma.
        QCOMPARE(QString::fromStdString(RealToText(1.0L + 0x1p-60L, HungarianNumbers)),
            QStringLiteral("1"));
        // The .4 lies past the fifteenth digit, so the text ends at the units.
        QCOMPARE(QString::fromStdString(RealToText(123456789012345.4L, HungarianNumbers)),
            QStringLiteral("123456789012345"));
    }

    void writeInt_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "0";
        QTest::newRow("12") << qint64(12) << "12";
        QTest::newRow("-3") << qint64(-3) << "-3";
        // Integers are written with no group separators, however large.
        QTest::newRow("no separators") << qint64(2147483647) << "2147483647";
    }
    void writeInt()
    {
        QFETCH(qint64, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(IntToText(value)), text);
    }

    // Each value goes to text, back to a double and to text again.
    void roundTripsThroughText()
    {
        // Whatever the program writes, it reads back to the same 15 digits.
        const double values[] = { 0.1667, 1e-6, 3.14159265358979, -2.5e-12, 6.02214076e23, 1e14 };
        for (double v : values) {
            double back = 0;
            QVERIFY(TextToReal(RealToText(v, HungarianNumbers), back, HungarianNumbers));
            // The texts are compared, not the doubles: 15 digits need not read back to the very
            // same double, but writing what was read must give the same digits.
            QCOMPARE(RealToText(back, HungarianNumbers), RealToText(v, HungarianNumbers));
        }
    }
};

// The tests need no windows, so the runner starts without a GUI application.
QTEST_GUILESS_MAIN(TestNumText)
#include "tst_numtext.moc"
