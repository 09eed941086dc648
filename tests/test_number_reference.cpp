// The leading-number reader against the reference reader on every text the
// fuzzer kept (tests/fuzz/corpus), in the ordinary builds too.
#include "number_check.h"

#include <QDir>
#include <QFile>
#include <QTest>

class NumberReference : public QObject {
    Q_OBJECT
private slots:
    void corpusAgrees()
    {
        const QDir dir(QStringLiteral(GUIDE_SOURCE_DIR "/tests/fuzz/corpus/leading_number"));
        const QStringList files = dir.entryList(QDir::Files);
        QVERIFY(!files.isEmpty());
        for (const QString &name : files) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            const QString text = reference::textOf(bytes.constData(), std::size_t(bytes.size()));
            const std::string diff = reference::disagreement(text);
            QVERIFY2(diff.empty(), qPrintable(name + ": " + QString::fromStdString(diff)));
        }
    }
};

QTEST_APPLESS_MAIN(NumberReference)
#include "test_number_reference.moc"
