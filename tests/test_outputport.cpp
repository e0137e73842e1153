/*
 * Checks, with data-driven Qt tests, how OutputPorts::fromPort turns a sound server port's name
 * and type into an OutputPort, and what ToneKinds::adviceFor says for a tone kind on a port. Each
 * _data slot builds rows that the matching test slot fetches by column name and compares. The port
 * rows cover typed ports, a missing name, and untyped ports judged by name. The advice rows cross
 * every tone kind with three ports.
 */
#include "sound/outputport.h"
#include "sound/tonekind.h"

#include <QtTest>

#include <pulse/def.h>

// What an output plays through, from what the sound server says of its port, and what the window
// is told of a tone on it.
class TestOutputPort : public QObject
{
    Q_OBJECT

private slots:
    void portOfTheOutput_data();
    void portOfTheOutput();
    void adviceForTheTone_data();
    void adviceForTheTone();
};

void TestOutputPort::portOfTheOutput_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("hasName");
    QTest::addColumn<uint>("type");
    QTest::addColumn<OutputPort>("port");

    // With hasName false the test passes nullptr, not an empty string, so a missing port is told
    // apart from an empty name.
    QTest::newRow("no port (a null sink)") << QByteArray() << false << 0u << OutputPort::Unknown;
    QTest::newRow("ALSA headphones")
        << QByteArray("analog-output-headphones") << true << uint(PA_DEVICE_PORT_TYPE_HEADPHONES)
        << OutputPort::Headphones;
    QTest::newRow("ALSA speakers") << QByteArray("analog-output-speaker") << true
                                   << uint(PA_DEVICE_PORT_TYPE_SPEAKER) << OutputPort::Speakers;
    QTest::newRow("Bluetooth headset")
        << QByteArray("headset-output") << true << uint(PA_DEVICE_PORT_TYPE_HEADSET)
        << OutputPort::Headphones;
    QTest::newRow("an earpiece") << QByteArray("earpiece") << true
                                 << uint(PA_DEVICE_PORT_TYPE_EARPIECE) << OutputPort::Headphones;
    // The type decides over the name: this name contains "speaker", yet the HDMI type gives
    // Unknown.
    QTest::newRow("HDMI, whatever its name")
        << QByteArray("hdmi-output-0-speaker") << true << uint(PA_DEVICE_PORT_TYPE_HDMI)
        << OutputPort::Unknown;
    QTest::newRow("line out") << QByteArray("analog-output-lineout") << true
                              << uint(PA_DEVICE_PORT_TYPE_LINE) << OutputPort::Unknown;
    // Servers before PulseAudio 14 give no type: the name tells.
    QTest::newRow("untyped headphones")
        << QByteArray("analog-output-headphones") << true << 0u << OutputPort::Headphones;
    // With type 0 only the name is left to judge by.
    QTest::newRow("untyped speaker")
        << QByteArray("analog-output-speaker") << true << 0u << OutputPort::Speakers;
    QTest::newRow("untyped other")
        << QByteArray("analog-output") << true << 0u << OutputPort::Unknown;
}

void TestOutputPort::portOfTheOutput()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, hasName);
    QFETCH(uint, type);
    QFETCH(OutputPort, port);
    QCOMPARE(OutputPorts::fromPort(hasName ? name.constData() : nullptr, type), port);
}

void TestOutputPort::adviceForTheTone_data()
{
    QTest::addColumn<ToneKind>("kind");
    QTest::addColumn<OutputPort>("port");
    QTest::addColumn<bool>("advised");

    for (ToneKind kind : ToneKinds::all()) {
        for (OutputPort port :
             {OutputPort::Unknown, OutputPort::Headphones, OutputPort::Speakers}) {
            // The row tag joins the kind's name with the port's integer value; advised is true
            // only where the kind is Binaural and the port is Speakers.
            QTest::addRow("%s on %d", qPrintable(ToneKinds::name(kind)), int(port))
                << kind << port << (kind == ToneKind::Binaural && port == OutputPort::Speakers);
        }
    }
}

// Only a binaural beat on speakers is lost; the line names what to choose instead.
void TestOutputPort::adviceForTheTone()
{
    QFETCH(ToneKind, kind);
    QFETCH(OutputPort, port);
    QFETCH(bool, advised);
    const QString advice = ToneKinds::adviceFor(kind, port);
    // An empty string stands for no advice, so any text at all counts as advice.
    QCOMPARE(!advice.isEmpty(), advised);
    if (advised)
        QCOMPARE(advice,
                 QStringLiteral("On speakers, choose Isochronic or Monaural in the Sound menu"));
}

QTEST_GUILESS_MAIN(TestOutputPort)
#include "test_outputport.moc"
