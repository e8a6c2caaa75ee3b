#include "core/batch/journal.h"
#include "core/records/config_manager.h"
#include "core/records/logger.h"
#include "core/records/rule_file.h"
#include "support/named_pipe.h"
#include "support/temp_tree.h"

#include <QtTest>

#include <sys/stat.h>

#include <cstdio>
#include <unistd.h>

using namespace quorlin;
using namespace quorlin::test;
using namespace Qt::StringLiterals;

namespace {

// Everything this process writes to its error output while alive.
class StderrCapture {
public:
    StderrCapture()
    {
        file_.open();
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        dup2(file_.handle(), STDERR_FILENO);
    }
    ~StderrCapture() { restore(); }
    QByteArray text()
    {
        restore();
        file_.seek(0);
        return file_.readAll();
    }

private:
    void restore()
    {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
    }
    QTemporaryFile file_;
    int saved_ = -1;
};

QByteArray with_platform_line_ends(QByteArray text)
{
    return text.replace("\n", RULE_FILE_LINE_END);
}

const char* const DEFAULT_RULE_FILE = R"({
  "regex_enabled": false,
  "regex_pattern": "",
  "regex_replace": "",
  "regex_case_insensitive": false,
  "replace_enabled": false,
  "replace_find": "",
  "replace_with": "",
  "replace_case_sensitive": false,
  "remove_enabled": false,
  "remove_first_n": 0,
  "remove_last_n": 0,
  "remove_from": 0,
  "remove_to": 0,
  "remove_chars": "",
  "remove_words": "",
  "remove_crop_mode": 0,
  "remove_crop_text": "",
  "remove_digits": false,
  "remove_chinese": false,
  "remove_trim": false,
  "remove_ds": false,
  "remove_accents": false,
  "remove_chars_check": false,
  "remove_symbols": false,
  "remove_lead_dots": 0,
  "add_enabled": false,
  "add_prefix": "",
  "add_suffix": "",
  "add_insert": "",
  "add_insert_pos": 0,
  "add_word_space": false,
  "auto_date_enabled": false,
  "auto_date_mode": 0,
  "auto_date_format": "YMD",
  "auto_date_pos": 0,
  "auto_date_sep": "",
  "auto_date_connect": "_",
  "auto_date_custom": "",
  "auto_date_center": false,
  "auto_date_distance": 0,
  "numbering_enabled": false,
  "numbering_mode": 0,
  "numbering_start": 1,
  "numbering_increment": 1,
  "numbering_padding": 0,
  "numbering_separator": "",
  "numbering_insert_pos": 0,
  "numbering_break": 0,
  "numbering_type": 0,
  "numbering_roman": 0,
  "name_enabled": false,
  "name_mode": 0,
  "name_fixed": "",
  "case_enabled": false,
  "case_mode": 0,
  "case_exception": "",
  "move_enabled": false,
  "move_copy_mode": 0,
  "move_copy_from": 0,
  "move_copy_target": 0,
  "move_copy_count": 0,
  "move_copy_separator": "",
  "ext_enabled": false,
  "ext_mode": 0,
  "ext_fixed": "",
  "folder_name_enabled": false,
  "folder_name_pos": 0,
  "folder_name_separator": "",
  "folder_name_levels": 1
})";

} // namespace

class TestRuleFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void data_folder_is_created_with_parents();
    void works_without_data_folder();
    void data_folder_made_by_first_write_data();
    void data_folder_made_by_first_write();
    void default_rules_file_layout();
    void later_fields_only_when_set_data();
    void later_fields_only_when_set();
    void strings_are_escaped_exactly();
    void every_field_round_trips();
    void loads_data();
    void loads();
    void load_failures_data();
    void load_failures();
    void load_refuses_what_is_not_a_file_data();
    void load_refuses_what_is_not_a_file();
    void save_failure_is_reported();

private:
    TempTree home_;
};

void TestRuleFile::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(home_.isValid());
    qputenv("HOME", home_.at(u"users/me"_s).toUtf8());
}

void TestRuleFile::data_folder_is_created_with_parents()
{
    // It will hold the login token: private even under a permissive umask.
    const mode_t previous = umask(0);
    const ConfigManager config;
    umask(previous);
    QCOMPARE(config.CONFIG_DIR, home_.at(u"users/me/.quorlin"_s));
    QVERIFY(QFileInfo(config.CONFIG_DIR).isDir());
    QCOMPARE(QFileInfo(config.CONFIG_DIR).permissions() & 0x7077, // owner, group, others
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(
        config.CONFIG_DIR, QFileInfo(config.CONFIG_DIR).permissions() | QFileDevice::ReadOther);
    const ConfigManager again; // an existing folder is left alone
    QVERIFY(QFileInfo(again.CONFIG_DIR).permissions().testFlag(QFileDevice::ReadOther));
}

// A home that is a file: no data folder, but rule files still work.
void TestRuleFile::works_without_data_folder()
{
    TempTree tree;
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", tree.file(u"not-a-folder"_s).toUtf8());
    const ConfigManager config;
    qputenv("HOME", home);
    QVERIFY(!QFileInfo(config.CONFIG_DIR).exists());
    RenameRules rules;
    rules.add_prefix = u"x"_s;
    QVERIFY(config.save_rules(rules, tree.at(u"r.json"_s)));
    QCOMPARE(config.load_rules(tree.at(u"r.json"_s)), std::optional<RenameRules>(rules));
}

void TestRuleFile::data_folder_made_by_first_write_data()
{
    QTest::addColumn<bool>("journal");
    QTest::newRow("journal") << true;
    QTest::newRow("log") << false;
}

// Looking the folder up creates nothing; the first write beneath it makes it
// private, as the window's start does.
void TestRuleFile::data_folder_made_by_first_write()
{
    QFETCH(bool, journal);
    TempTree tree;
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", tree.at(u"fresh"_s).toUtf8());
    const QString data = data_folder();
    const bool made_by_lookup = QFileInfo::exists(data);
    const mode_t previous = umask(0);
    QString error;
    if (journal)
        QVERIFY(prepare_journal_folder(default_journal_folder(), &error));
    else
        RenameToolLogger logger(QDir(data).filePath(u"logs"_s));
    umask(previous);
    qputenv("HOME", home);
    QCOMPARE(data, tree.at(u"fresh/.quorlin"_s));
    QVERIFY(!made_by_lookup);
    QCOMPARE(QFileInfo(data).permissions() & 0x7077, // owner, group, others
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TestRuleFile::default_rules_file_layout()
{
    TempTree tree;
    const QString path = tree.at(u"rules.json"_s);
    QVERIFY(ConfigManager().save_rules(RenameRules(), path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), with_platform_line_ends(DEFAULT_RULE_FILE));
}

// A field added later is written only when it differs from its default,
// after the others; a file without it loads with the default.
void TestRuleFile::later_fields_only_when_set_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("include extension") << QByteArray("regex_include_ext");
    QTest::newRow("numbering per folder") << QByteArray("numbering_folder");
}

void TestRuleFile::later_fields_only_when_set()
{
    QFETCH(QByteArray, field);
    RenameRules rules;
    rules.*find_rule_field(QString::fromLatin1(field))->flag = true;
    const QByteArray text = rule_file_text(rules);
    QByteArray expected = with_platform_line_ends(DEFAULT_RULE_FILE);
    expected.chop(QByteArray(RULE_FILE_LINE_END).size() + 1);
    expected += QByteArray(",") + RULE_FILE_LINE_END + "  \"" + field + "\": true" + RULE_FILE_LINE_END + "}";
    QCOMPARE(text, expected);
    QString error;
    QCOMPARE(parse_rule_file(text, &error), std::optional<RenameRules>(rules));
    QCOMPARE(parse_rule_file(with_platform_line_ends(DEFAULT_RULE_FILE), &error),
        std::optional<RenameRules>(RenameRules()));
}

void TestRuleFile::strings_are_escaped_exactly()
{
    RenameRules rules;
    rules.add_prefix = u"q\"b\\s\b\f\n\r\t\x01\x1f\x7f 中文😀/"_s;
    const QByteArray text = rule_file_text(rules);
    const QByteArray expected_line = R"(  "add_prefix": "q\"b\\s\b\f\n\r\t\u0001\u001f)"
                                     "\x7f \xe4\xb8\xad\xe6\x96\x87\xf0\x9f\x98\x80/\",";
    QVERIFY2(text.contains(expected_line), text.constData());
}

// Each field gets a value of its own, so a value written under the wrong
// name or read into the wrong field shows.
void TestRuleFile::every_field_round_trips()
{
    RenameRules rules;
    int i = 0;
    for (const RuleField& field : rule_fields()) {
        ++i;
        switch (field.kind) {
        case RuleFieldKind::Flag: rules.*field.flag = true; break;
        case RuleFieldKind::Number: rules.*field.number = (i % 2 ? -1 : 1) * (1000 * i + 7); break;
        case RuleFieldKind::Text:
            rules.*field.text = u"%1 \"引号\" \\ back\\slash\n\t\x01\r😀"_s.arg(i);
            break;
        case RuleFieldKind::Case: rules.*field.case_mode = CaseMode::SENTENCE; break;
        }
    }
    rules.numbering_start = std::numeric_limits<int>::min();
    rules.numbering_increment = std::numeric_limits<int>::max();

    TempTree tree;
    const QString path = tree.at(u"all.json"_s);
    const ConfigManager config;
    QVERIFY(config.save_rules(rules, path));
    const auto loaded = config.load_rules(path);
    QVERIFY(loaded.has_value());
    QVERIFY(*loaded == rules);
}

void TestRuleFile::loads_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("numbering_start");
    QTest::addColumn<int>("case_mode");
    QTest::addColumn<QString>("auto_date_format");

    QTest::newRow("empty object") << QByteArray("{}") << 1 << 0 << u"YMD"_s;
    QTest::newRow("missing members keep defaults") << QByteArray("{\"numbering_start\": -2147483648}")
                                                   << std::numeric_limits<int>::min() << 0 << u"YMD"_s;
    QTest::newRow("last case mode") << QByteArray("{\"case_mode\": 5}") << 1 << 5 << u"YMD"_s;
    QTest::newRow("CR LF line ends") << QByteArray(
        "{\r\n  \"auto_date_format\": \"年月日\",\r\n  \"case_mode\": 3\r\n}\r\n")
                                     << 1 << 3 << u"年月日"_s;
}

void TestRuleFile::loads()
{
    QFETCH(QByteArray, content);
    QFETCH(int, numbering_start);
    QFETCH(int, case_mode);
    QFETCH(QString, auto_date_format);
    QString error;
    const auto rules = parse_rule_file(content, &error);
    QVERIFY2(rules.has_value(), qPrintable(error));
    QCOMPARE(rules->numbering_start, numbering_start);
    QCOMPARE(int(rules->case_mode), case_mode);
    QCOMPARE(rules->auto_date_format, auto_date_format);
}

void TestRuleFile::load_failures_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF{}");
    QTest::newRow("invalid UTF-8") << QByteArray("{\"add_prefix\": \"\xff\"}");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("invalid JSON") << QByteArray("{\"regex_enabled\": }");
    QTest::newRow("text after the object") << QByteArray("{} x");
    QTest::newRow("array") << QByteArray("[]");
    QTest::newRow("unknown member") << QByteArray("{\"regex_enabled\": true, \"comment\": \"hand-made\"}");
    QTest::newRow("case mode 6") << QByteArray("{\"case_mode\": 6}");
    QTest::newRow("case mode -1") << QByteArray("{\"case_mode\": -1}");
    QTest::newRow("case mode fraction") << QByteArray("{\"case_mode\": 2.5}");
    QTest::newRow("case mode as text") << QByteArray("{\"case_mode\": \"1\"}");
    QTest::newRow("flag as number") << QByteArray("{\"regex_enabled\": 1}");
    QTest::newRow("number as text") << QByteArray("{\"numbering_start\": \"3\"}");
    QTest::newRow("number with fraction") << QByteArray("{\"numbering_start\": 1.5}");
    QTest::newRow("number above int") << QByteArray("{\"numbering_start\": 2147483648}");
    QTest::newRow("number far out of range") << QByteArray("{\"remove_first_n\": -1e300}");
    QTest::newRow("text as number") << QByteArray("{\"add_prefix\": 5}");
    QTest::newRow("text as null") << QByteArray("{\"add_prefix\": null}");
}

void TestRuleFile::load_failures()
{
    QFETCH(QByteArray, content);
    TempTree tree;
    const QString path = tree.file(u"bad.json"_s, content);
    StderrCapture capture;
    QVERIFY(!ConfigManager().load_rules(path).has_value());
    const QByteArray err = capture.text();
    QVERIFY2(err.startsWith("加载配置失败: ") && err.endsWith('\n') && err.count('\n') == 1, err.constData());
}

void TestRuleFile::load_refuses_what_is_not_a_file_data()
{
    QTest::addColumn<QString>("name"); // in the tree, or an absolute path
    QTest::newRow("named pipe") << u"pipe.json"_s;
    QTest::newRow("folder") << u"folder.json"_s;
    QTest::newRow("device") << u"/dev/null"_s;
    QTest::newRow("link to a pipe") << u"link.json"_s;
}

// Reading a pipe or a device could wait or run for ever; it is refused as saving is.
void TestRuleFile::load_refuses_what_is_not_a_file()
{
    QFETCH(QString, name);
    TempTree tree;
    const NamedPipe pipe(tree.at(u"pipe.json"_s));
    QVERIFY(pipe.made());
    tree.folder(u"folder.json"_s);
    QVERIFY(QFile::link(pipe.path(), tree.at(u"link.json"_s)));
    StderrCapture capture;
    QVERIFY(!ConfigManager().load_rules(name.startsWith(u'/') ? name : tree.at(name)).has_value());
    QCOMPARE(capture.text(), QByteArray("加载配置失败: 不是普通文件\n"));
}

void TestRuleFile::save_failure_is_reported()
{
    TempTree tree;
    StderrCapture capture;
    QVERIFY(!ConfigManager().save_rules(RenameRules(), tree.at(u"missing/rules.json"_s)));
    const QByteArray err = capture.text();
    QVERIFY2(err.startsWith("保存配置失败: ") && err.count('\n') == 1, err.constData());

    // A pipe chosen as the target would block until someone read it.
    const QString pipe = tree.at(u"pipe.json"_s);
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    StderrCapture pipe_capture;
    QVERIFY(!ConfigManager().save_rules(RenameRules(), pipe));
    QCOMPARE(pipe_capture.text(), QByteArray("保存配置失败: 不是普通文件\n"));
}

QTEST_GUILESS_MAIN(TestRuleFile)
#include "tst_rule_file.moc"
