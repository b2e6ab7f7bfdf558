// The one CSV field writer, in the RFC 4180 form: a field holding a comma, a double
// quote, CR or LF is quoted with its quotes doubled; any other field stays as it is.
#include "text/CsvField.h"

#include <QTest>

using namespace qd;

class TestCsvField : public QObject {
    Q_OBJECT
private slots:
    void field_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::newRow("plain") << "02 03 00 26"
                               << "02 03 00 26";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("comma") << "站 2, 读"
                               << "\"站 2, 读\"";
        QTest::newRow("quote") << "a \"b\""
                               << "\"a \"\"b\"\"\"";
        QTest::newRow("line feed") << "a\nb"
                                   << "\"a\nb\"";
        QTest::newRow("carriage return") << "a\rb"
                                         << "\"a\rb\"";
        QTest::newRow("spaces stay unquoted") << " a "
                                              << " a ";
    }
    void field()
    {
        QFETCH(QString, text);
        QFETCH(QString, field);
        QCOMPARE(CsvField(text), field);
    }
};

QTEST_GUILESS_MAIN(TestCsvField)
#include "tst_csv_field.moc"
