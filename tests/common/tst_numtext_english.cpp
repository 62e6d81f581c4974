// SPDX-License-Identifier: GPL-3.0-or-later
// Number text in English: the decimal point read and written, the comma refused, the same
// 15 significant digits; and back in Hungarian, the comma again.
#include "common/language.h"
#include "common/numtext.h"

#include <QTest>

class TestNumTextEnglish : public QObject {
    Q_OBJECT
private slots:

    // The rows try each language's own decimal separator and the other language's separator, which
    // should be refused, plus exponents, doubled separators and padding.
    void readReal_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("en point") << true << "1.5" << true << 1.5;
        // In English a comma fails the whole read; it is not skipped as a grouping mark, and
        // reading does not stop at "1".
        QTest::newRow("en comma refused") << true << "1,5" << false << 0.0;
        QTest::newRow("en exponent") << true << "-2.5E-3" << true << -0.0025;
        QTest::newRow("en two points") << true << "1.5.2" << false << 0.0;
        QTest::newRow("en point and comma") << true << "1.5,2" << false << 0.0;
        // Spaces on both sides are accepted, and a number with no fraction still reads as a real.
        QTest::newRow("en whole") << true << " 42 " << true << 42.0;
        QTest::newRow("hu comma") << false << "1,5" << true << 1.5;
        QTest::newRow("hu point refused") << false << "1.5" << false << 0.0;
    }
    void readReal()
    {
        QFETCH(bool, english);
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        const NumberFormat numbers = NumbersOf(english ? Language::English : Language::Hungarian);
        double read = 0;
        // TextToReal takes a std::string_view, so the UTF-8 bytes are held in a named QByteArray
        // that lives through the call.
        const QByteArray bytes = text.toUtf8();
        QCOMPARE(TextToReal(std::string_view(bytes.constData(), bytes.size()), read, numbers), ok);
        // The read value is checked only when reading succeeds; the 0.0 in the refused rows is
        // never compared.
        if (ok)
            QCOMPARE(read, value);
    }

    void writeReal_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("en fraction") << true << 1.5 << "1.5";
        QTest::newRow("en small") << true << 0.000012345 << "0.000012345";
        // In double, 0.1 + 0.2 is 0.30000000000000004, so rounding to 15 significant digits writes
        // plain "0.3".
        QTest::newRow("en 15 digits") << true << 0.1 + 0.2 << "0.3";
        // Large magnitudes switch to the E form, with no "+" sign and no leading zeros in the
        // exponent.
        QTest::newRow("en exponent") << true << 1.25e20 << "1.25E20";
        QTest::newRow("en whole") << true << 100.0 << "100";
        QTest::newRow("hu fraction") << false << 1.5 << "1,5";
        QTest::newRow("hu exponent") << false << 1.25e-20 << "1,25E-20";
    }
    void writeReal()
    {
        QFETCH(bool, english);
        QFETCH(double, value);
        QFETCH(QString, text);
        const NumberFormat numbers = NumbersOf(english ? Language::English : Language::Hungarian);
        QCOMPARE(QString::fromStdString(RealToText(value, numbers)), text);
        // The long double path must write the same text; RealToChars gives the count of characters
        // written, since the buffer is read with that explicit length.
        char buf[RealTextMax];
        const long double extended = value;
        QCOMPARE(QString::fromLatin1(buf, int(RealToChars(extended, buf, numbers))), text);
    }
};

QTEST_GUILESS_MAIN(TestNumTextEnglish)
#include "tst_numtext_english.moc"
