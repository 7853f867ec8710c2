// The window's two heavy paths against what Qt needs at the least for them:
// Start until the memo shows the largest listing, and printing that listing.
//
//   QT_QPA_PLATFORM=offscreen build/bench/gui_bench
#include "HexFileData.h"
#include "ListingPrinter.h"
#include "MemoryMapView.h"
#include "Unitmain.h"

#include "FindBar.h"
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

QByteArray Record(std::uint8_t type, std::uint16_t address, const std::uint8_t* bytes, int count) {
    unsigned sum = unsigned(count) + (address >> 8) + (address & 0xFF) + type;
    QByteArray line = QByteArray(":") + QByteArray::number(count, 16).rightJustified(2, '0') +
                      QByteArray::number(address, 16).rightJustified(4, '0') +
                      QByteArray::number(type, 16).rightJustified(2, '0');
    for (int i = 0; i < count; ++i) {
        line += QByteArray::number(bytes[i], 16).rightJustified(2, '0');
        sum += bytes[i];
    }
    return (line + QByteArray::number(std::uint8_t(~sum), 16).rightJustified(2, '0')).toUpper() + "\r\n";
}

// The user texts area, 64 KiB of 0x00 bytes: with the dump, the longest listing there is.
QByteArray LargestListingFile() {
    const std::uint8_t segment[2] = {0x40, 0x00};
    const std::vector<std::uint8_t> zeros(16, 0);
    QByteArray text = "<UserSoftware>\r\n" + Record(2, 0, segment, 2);
    for (unsigned address = 0; address < 0x10000; address += 16)
        text += Record(0, std::uint16_t(address), zeros.data(), 16);
    return text + Record(1, 0, nullptr, 0);
}

struct TFixture {
    TFixture() {
        const QString path = Folder.filePath("largest.x19");
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(LargestListingFile());
        file.close();
        Form = std::make_unique<TFormMain>(Folder.filePath("bench.INI").toStdString());
        Form->findChild<QLineEdit*>("EditX19")->setText(path);
        Form->findChild<QRadioButton*>("RadioButtonTexte41")->setChecked(true);
        Form->findChild<QCheckBox*>("CheckBoxDump")->setChecked(true);
        Form->show();
        Memo = Form->findChild<QPlainTextEdit*>("Memo");
        Form->ButtonStartClick();
        Text = Memo->toPlainText();
        Lines = Form->MemoLines();
    }

    QTemporaryDir Folder;
    std::unique_ptr<TFormMain> Form;
    QPlainTextEdit* Memo = nullptr;
    QString Text;
    QStringList Lines;
};

std::unique_ptr<TFixture> TheFixture;

TFixture& Fixture() {
    if (!TheFixture)
        TheFixture = std::make_unique<TFixture>();
    return *TheFixture;
}

void StartToMemoFilled(benchmark::State& state) {
    TFixture& f = Fixture();
    for (auto _ : state) {
        f.Form->ButtonStartClick();
        QApplication::processEvents();
    }
    state.counters["lines"] = double(f.Memo->document()->blockCount());
}

void BareSetPlainText(benchmark::State& state) {
    TFixture& f = Fixture();
    for (auto _ : state) {
        f.Memo->setPlainText(f.Text);
        QApplication::processEvents();
    }
    state.counters["lines"] = double(f.Memo->document()->blockCount());
}

void AppendPerLine(benchmark::State& state) {
    TFixture& f = Fixture();
    for (auto _ : state) {
        f.Memo->clear();
        for (const QString& line : f.Lines)
            f.Memo->appendPlainText(line);
        QApplication::processEvents();
    }
    state.counters["lines"] = double(f.Memo->document()->blockCount());
}

// F3 with the find bar open: from the key to the next match shown and painted.
void FindNextShown(benchmark::State& state) {
    TFixture& f = Fixture();
    f.Form->ButtonStartClick();
    f.Form->FindBar().Open();
    f.Form->FindBar().Field().setText(QStringLiteral("00 00 00 00 00 00 00 00 00"));
    QApplication::processEvents();
    for (auto _ : state) {
        f.Form->FindNext();
        f.Memo->viewport()->repaint();
    }
    state.counters["matches"] = double(f.Form->FindBar().MatchCount());
}

// A new query over the whole listing: every match found and those in view highlighted.
void FindAllMatches(benchmark::State& state) {
    TFixture& f = Fixture();
    f.Form->ButtonStartClick();
    f.Form->FindBar().Open();
    int round = 0;
    for (auto _ : state) {
        f.Form->FindBar().Field().setText(round++ % 2 ? QStringLiteral("00 00") : QStringLiteral("00 00 00"));
        f.Memo->viewport()->repaint();
    }
    state.counters["matches"] = double(f.Form->FindBar().MatchCount());
}

void FindTextMatches(benchmark::State& state) {
    TFixture& f = Fixture();
    f.Form->ButtonStartClick();
    f.Form->FindBar().Open();
    int round = 0;
    for (auto _ : state) {
        f.Form->FindBar().Field().setText(round++ % 2 ? QStringLiteral("04f0") : QStringLiteral("04F00"));
        f.Memo->viewport()->repaint();
    }
    state.counters["matches"] = double(f.Form->FindBar().MatchCount());
}

// Start with squeeze on: the largest listing, collapsed, until the memo shows it.
void StartSqueezedToMemoFilled(benchmark::State& state) {
    TFixture& f = Fixture();
    f.Form->SetViewOption(&TListingOptions::Squeeze, true);
    for (auto _ : state) {
        f.Form->ButtonStartClick();
        QApplication::processEvents();
    }
    state.counters["lines"] = double(f.Memo->document()->blockCount());
    f.Form->SetViewOption(&TListingOptions::Squeeze, false);
}

// The memory-map picture of the worst-case file (the window written from 0x20000 on).
struct TPicture {
    TPicture() : View(nullptr) {
        TMemoryStream stream;
        stream.LoadFromFile(WORST_CASE_FILE);
        Image.Read(stream, "UserSoftware");
        View.resize(View.sizeHint());
        View.show();
        View.SetImage(Image);
        QApplication::processEvents();
    }
    THexFileData Image{0, 0x7FFFF, 0};
    TMemoryMapView View;
};

// After a Start: the counts taken anew and every band drawn.
void MemoryMapPaintAfterStart(benchmark::State& state) {
    TPicture picture;
    for (auto _ : state) {
        picture.View.SetImage(picture.Image);
        picture.View.repaint();
    }
    state.counters["bands"] = double(picture.View.Bands().size());
}

// A paint of the picture as it stands (the window uncovered, the pointer moving over it).
void MemoryMapPaint(benchmark::State& state) {
    TPicture picture;
    for (auto _ : state)
        picture.View.repaint();
}

void GoToAddressShown(benchmark::State& state) {
    TFixture& f = Fixture();
    f.Form->ButtonStartClick();
    std::uint32_t address = 0x40000;
    for (auto _ : state) {
        f.Form->GoToAddress(address);
        f.Memo->viewport()->repaint();
        address = 0x40000 + (address * 7919 + 13) % 0x10000;
    }
}

std::unique_ptr<QPrinter> PdfPrinter(const TFixture& f) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(f.Folder.filePath("listing.pdf"));
    return printer;
}

void PrintListing(benchmark::State& state) {
    TFixture& f = Fixture();
    for (auto _ : state) {
        auto printer = PdfPrinter(f);
        TListingPrinter(*printer).Print(f.Lines);
    }
    state.counters["lines"] = double(f.Lines.size());
}

void BarePainterLoop(benchmark::State& state) {
    TFixture& f = Fixture();
    QStringList prefixed;
    for (const QString& line : f.Lines)
        prefixed << QString(TListingPrinter::PrefixLength, QChar(u' ')) + line;
    for (auto _ : state) {
        auto printer = PdfPrinter(f);
        QPainter painter(printer.get());
        painter.setFont(TListingPrinter::PrintFont());
        const QFontMetricsF metrics(painter.font(), printer.get());
        qreal y = 0;
        for (const QString& line : prefixed) {
            if (y > 0 && y + metrics.lineSpacing() > printer->height()) {
                printer->newPage();
                y = 0;
            }
            painter.drawText(QPointF(0, y + metrics.ascent()), line);
            y += metrics.lineSpacing();
        }
    }
    state.counters["lines"] = double(prefixed.size());
}

} // namespace

BENCHMARK(StartToMemoFilled)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BareSetPlainText)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(StartSqueezedToMemoFilled)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(MemoryMapPaintAfterStart)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(MemoryMapPaint)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(FindNextShown)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(FindAllMatches)->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK(FindTextMatches)->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK(GoToAddressShown)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(AppendPerLine)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(PrintListing)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BarePainterLoop)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    TheFixture.reset();
    return 0;
}
