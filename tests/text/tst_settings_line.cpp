// The settings line form: what the program writes, how it reads a file back, the
// legacy code page, atomic writes and appends.
#include "text/SettingsLine.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace qd;

// Exercises the settings line functions on strings first and then on real files. init() runs
// before each test, and before each data row, so each starts with an empty folder of its own in
// m_dir. path() names a file in that folder, while put() and bytesOf() write and read raw bytes
// without the functions under test, so that encoding and line ends can be compared exactly.
class TestSettingsLine : public QObject {
    Q_OBJECT
private slots:
    void init();
    void formatsLine_data();
    void formatsLine();
    void readsValues_data();
    void readsValues();
    void roundTrip_data();
    void roundTrip();
    void readsLegacyCodePage();
    void writesUtf8();
    void missingFileIsNotRead();
    void interruptedWriteKeepsOldFile();
    void refusesTextWithQuote();
    void appendCreatesAndExtends();
    void appendToLegacyFileKeepsOneEncoding();
    void appendAfterLineWithoutEnd();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Opened without text mode, so CR LF arrives unchanged. A file that cannot be opened gives the
    // same empty array as an empty file, so compare the result with content that is not empty.
    static QByteArray bytesOf(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A failed check returns from this helper only; the calling test goes on, already marked as
    // failed. The file is closed when f leaves the scope, so the bytes are written out before the
    // caller reads them.
    static void put(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
    }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSettingsLine::init()
{
    // Replacing the pointer destroys the previous QTemporaryDir, which removes its folder. Several
    // tests use the same names, such as startlogin.set, and would otherwise find each other's
    // files.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestSettingsLine::formatsLine_data()
{
    QTest::addColumn<SettingsValues>("values");
    QTest::addColumn<QString>("line");
    QTest::newRow("comm.set") << SettingsValues{4, 9600} << "4,9600\r\n";
    QTest::newRow("ModSet.set") << SettingsValues{3, 2, 1} << "3,2,1\r\n";
    // A double without a fraction must look like an integer: 14.0 becomes 14, not 14.0.
    QTest::newRow("whole double has no decimal part") << SettingsValues{14.0, -2.0} << "14,-2\r\n";
    QTest::newRow("fraction") << SettingsValues{2.5, -0.125} << "2.5,-0.125\r\n";
    // The type decides the quoting, not the content: even an empty text gets its quotes, while
    // numbers stay bare.
    QTest::newRow("texts quoted") << SettingsValues{QStringLiteral("admin"), QStringLiteral("")}
                                  << "\"admin\",\"\"\r\n";
    QTest::newRow("text with comma and spaces") << SettingsValues{QStringLiteral(" a, b ")} << "\" a, b \"\r\n";
    QTest::newRow("mixed") << SettingsValues{1, QStringLiteral("/dev/ttyUSB0")} << "1,\"/dev/ttyUSB0\"\r\n";
    // A line without values is still ended. Read back it is a blank line, which yields no value at
    // all.
    QTest::newRow("no values") << SettingsValues{} << "\r\n";
}

void TestSettingsLine::formatsLine()
{
    QFETCH(SettingsValues, values);
    QFETCH(QString, line);
    QCOMPARE(FormatSettingsLine(values), line);
}

void TestSettingsLine::readsValues_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("comm.set") << "4,9600\r\n" << QStringList{"4", "9600"};
    QTest::newRow("ModSet.set") << "3,2,1\r\n" << QStringList{"3", "2", "1"};
    QTest::newRow("no line end") << "3,2,1" << QStringList{"3", "2", "1"};
    QTest::newRow("spaces around values") << "  4 ,\t9600  \r\n" << QStringList{"4", "9600"};
    // A line end separates values just as a comma does, and the result is one flat list. "4,9600"
    // and "4", "9600" on two lines read the same, so a caller cannot tell where a line ended.
    QTest::newRow("line ends separate") << "4\r\n9600\r\n" << QStringList{"4", "9600"};
    QTest::newRow("LF only") << "\"a\",\"b\"\n\"c\",\"d\"\n" << QStringList{"a", "b", "c", "d"};
    QTest::newRow("CR only") << "1,2\r3\r" << QStringList{"1", "2", "3"};
    QTest::newRow("blank lines skipped") << "1,2\r\n\r\n\r\n3,4\r\n" << QStringList{"1", "2", "3", "4"};
    QTest::newRow("quoted keeps comma and spaces") << "\" a, b \",\"c\"\r\n" << QStringList{" a, b ", "c"};
    QTest::newRow("spaces before quote ignored") << "   \"x\"  ,  \"y\"\r\n" << QStringList{"x", "y"};
    // Within quotes a line end belongs to the text and is kept as CR LF; it separates values only
    // outside them.
    QTest::newRow("quoted runs over a line end") << "\"a\r\nb\",1\r\n" << QStringList{"a\r\nb", "1"};
    QTest::newRow("unclosed quote runs to the end") << "\"abc" << QStringList{"abc"};
    QTest::newRow("empty texts") << "\"\",\"\"\r\n" << QStringList{"", ""};
    QTest::newRow("empty value between commas") << "1,,3\r\n" << QStringList{"1", "", "3"};
    // The comma opens another value, which the line end closes as empty, so "1," gives "1" and "".
    // A line end after a finished value adds nothing.
    QTest::newRow("comma before line end") << "1,\r\n2\r\n" << QStringList{"1", "", "2"};
    QTest::newRow("comma at the end") << "1," << QStringList{"1", ""};
    // No content means no values, unlike a quoted empty text, which counts as one.
    QTest::newRow("empty file") << "" << QStringList{};
    QTest::newRow("only a line end") << "\r\n" << QStringList{};
    QTest::newRow("Chinese text") << "\"用户\",\"密码\"\r\n" << QStringList{"用户", "密码"};
}

void TestSettingsLine::readsValues()
{
    QFETCH(QString, content);
    QFETCH(QStringList, values);
    QCOMPARE(ReadSettingsValues(content), values);
}

void TestSettingsLine::roundTrip_data()
{
    QTest::addColumn<QList<SettingsValues>>("lines");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("comm.set") << QList<SettingsValues>{{4, 9600}} << QStringList{"4", "9600"};
    QTest::newRow("ModSet.set") << QList<SettingsValues>{{3, 2, 1}} << QStringList{"3", "2", "1"};
    // Two lines of two values come back as four values in a row. The null QString must be written
    // as an empty text and not dropped, or the pairs after it would shift by one.
    QTest::newRow("accounts") << QList<SettingsValues>{{QStringLiteral("admin"), QStringLiteral("$argon2id$v=19$x")},
                                                       {QStringLiteral("操作员"), QString()}}
                              << QStringList{"admin", "$argon2id$v=19$x", "操作员", ""};
    QTest::newRow("empty pair") << QList<SettingsValues>{{QString(), QString()}} << QStringList{"", ""};
}

void TestSettingsLine::roundTrip()
{
    QFETCH(QList<SettingsValues>, lines);
    QFETCH(QStringList, values);
    const QString file = path(QStringLiteral("x.set"));
    QString error;
    QVERIFY2(WriteSettingsFile(file, lines, &error), qPrintable(error));
    const auto read = ReadSettingsFile(file, &error);
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(*read, values);
}

void TestSettingsLine::readsLegacyCodePage()
{
    // "管理员","口令" in GBK, as a Chinese Windows program writes it.
    const QByteArray gbk = "\"\xb9\xdc\xc0\xed\xd4\xb1\",\"\xbf\xda\xc1\xee\"\r\n";
    // Guards the premise of the test: bytes that were valid UTF-8 would not exercise the legacy
    // reading. The first byte after the quote, B9, is a continuation byte and cannot begin a UTF-8
    // character.
    QVERIFY(!IsValidUtf8(gbk));
    const QString file = path(QStringLiteral("login.set"));
    put(file, gbk);
    const auto read = ReadSettingsFile(file);
    QVERIFY(read);
    QCOMPARE(*read, (QStringList{QStringLiteral("管理员"), QStringLiteral("口令")}));
}

void TestSettingsLine::writesUtf8()
{
    const QString file = path(QStringLiteral("login.set"));
    QVERIFY(WriteSettingsFile(file, {{QStringLiteral("管理员"), 5}}));
    // Comparing the raw bytes also shows that no byte order mark is written before the first
    // quote.
    QCOMPARE(bytesOf(file), QStringLiteral("\"管理员\",5\r\n").toUtf8());
}

void TestSettingsLine::missingFileIsNotRead()
{
    QString error;
    QVERIFY(!ReadSettingsText(path(QStringLiteral("comm.set")), &error));
    // The message must name the file, not only the reason.
    QVERIFY(error.contains(QStringLiteral("comm.set")));
}

void TestSettingsLine::interruptedWriteKeepsOldFile()
{
    // The rename onto a folder fails after the new content has been written out: the
    // old file (here: the folder) is untouched and no temporary file stays behind.
    const QString blocked = path(QStringLiteral("comm.set"));
    // mkpath creates comm.set itself as a folder, with inner inside it, so the target of the write
    // is a folder that is not empty.
    QVERIFY(QDir().mkpath(blocked + QStringLiteral("/inner")));
    QString error;
    QVERIFY(!WriteSettingsFile(blocked, {{4, 9600}}, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(QFileInfo(blocked).isDir());
    // comm.set is the only entry and, being a folder, is filtered out by QDir::Files; hence the
    // empty list.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());

    // A file whose folder cannot exist (a path under a regular file) leaves the good
    // file beside it as it was.
    const QString good = path(QStringLiteral("ModSet.set"));
    QVERIFY(WriteSettingsFile(good, {{3, 2, 1}}));
    QVERIFY(!WriteSettingsFile(good + QStringLiteral("/x.set"), {{1}}, &error));
    QCOMPARE(bytesOf(good), QByteArray("3,2,1\r\n"));

    // Writing a file anew replaces it as a whole.
    QVERIFY(WriteSettingsFile(good, {{5, 6, 7}}));
    QCOMPARE(bytesOf(good), QByteArray("5,6,7\r\n"));
}

void TestSettingsLine::refusesTextWithQuote()
{
    const QString file = path(QStringLiteral("login.set"));
    QVERIFY(WriteSettingsFile(file, {{QStringLiteral("a"), QStringLiteral("b")}}));
    QString error;
    // One text with a quote refuses the whole write, although the other value in the line is
    // acceptable.
    QVERIFY(!WriteSettingsFile(file, {{QStringLiteral("a\"b"), QString()}}, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!AppendSettingsLine(file, {QStringLiteral("x\"")}, &error));
    // Both the full write and the append were refused, and the bytes of the first write must still
    // be there unchanged.
    QCOMPARE(bytesOf(file), QByteArray("\"a\",\"b\"\r\n"));
}

void TestSettingsLine::appendCreatesAndExtends()
{
    const QString file = path(QStringLiteral("startlogin.set"));
    // The file does not exist yet, so this append has to create it; the next one must add its line
    // behind.
    QVERIFY(AppendSettingsLine(file, {QString(), QString()}));
    QVERIFY(AppendSettingsLine(file, {QStringLiteral("admin"), QString()}));
    QCOMPARE(bytesOf(file), QByteArray("\"\",\"\"\r\n\"admin\",\"\"\r\n"));
    QString error;
    // startlogin.set is by now a regular file, so nothing can be created beneath it and the append
    // has to report failure.
    QVERIFY(!AppendSettingsLine(path(QStringLiteral("startlogin.set/x")), {1}, &error));
    QVERIFY(!error.isEmpty());
}

void TestSettingsLine::appendToLegacyFileKeepsOneEncoding()
{
    const QString file = path(QStringLiteral("startlogin.set"));
    put(file, "\"\xb9\xdc\xc0\xed\xd4\xb1\",\"\"\r\n"); // "管理员" in GBK
    // The existing line has to be converted along with the append. UTF-8 bytes simply added behind
    // the GBK ones would leave two encodings in one file, and no single decoding would read both
    // names.
    QVERIFY(AppendSettingsLine(file, {QStringLiteral("操作员"), QString()}));
    const QByteArray bytes = bytesOf(file);
    // The check covers the whole file, so it fails if the old line kept its GBK bytes.
    QVERIFY(IsValidUtf8(bytes));
    QCOMPARE(*ReadSettingsFile(file),
             (QStringList{QStringLiteral("管理员"), QString(), QStringLiteral("操作员"), QString()}));
}

void TestSettingsLine::appendAfterLineWithoutEnd()
{
    const QString file = path(QStringLiteral("startlogin.set"));
    // The last line is left without its CR LF, as a file edited by hand may be.
    put(file, "\"a\",\"\"");
    // The missing line end must be added before the new line. Otherwise the new text would
    // directly follow the closing quote of the old line, and the two lines would run together.
    QVERIFY(AppendSettingsLine(file, {QStringLiteral("b"), QString()}));
    QCOMPARE(bytesOf(file), QByteArray("\"a\",\"\"\r\n\"b\",\"\"\r\n"));
}

// Starts the tests with a core application only, so no display is needed.
QTEST_GUILESS_MAIN(TestSettingsLine)
#include "tst_settings_line.moc"
