// The window's two heavy paths against what Qt needs at the least for them:
// Start until the memo shows the largest listing, and printing that listing.
//
//   QT_QPA_PLATFORM=offscreen build/bench/gui_bench
#include "HexFileData.h"
#include "ListingPrinter.h"
#include "LoadChanges.h"
#include "LongestBlock.h"
#include "MemoryMapView.h"
#include "PictureCanvas.h"
#include "PictureView.h"
#include "Unitmain.h"
#include "ValuePanel.h"

#include "FileFollower.h"
#include "FindBar.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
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

// The worst-case file's largest listing (User-Texte with the dump, 73,730 lines), followed, in a window of
// its own; each reload alternates between the worst case and the same file with 1 % of its bytes changed.
struct TFollowed {
    explicit TFollowed(bool follow) {
        Path = Folder.filePath("followed.x19");
        QFile::copy(WORST_CASE_FILE, Path);
        Form = std::make_unique<TFormMain>(Folder.filePath("bench.INI").toStdString());
        Form->findChild<QLineEdit*>("EditX19")->setText(Path);
        Form->findChild<QRadioButton*>("RadioButtonTexte41")->setChecked(true);
        Form->findChild<QCheckBox*>("CheckBoxDump")->setChecked(true);
        Form->resize(900, 700);
        Form->show();
        Memo = Form->findChild<QPlainTextEdit*>("Memo");
        Form->ButtonStartClick();
        if (follow)
            Form->findChild<QAction*>("ActionVerfolgen")->trigger();
        QApplication::processEvents();
    }
    // The other build in place, by rename as a compiler writes it.
    void Rewrite() {
        const QString temporary = Path + ".neu";
        QFile::remove(temporary);
        QFile::copy((Round++ % 2) == 0 ? WORST_CASE_CHANGED_FILE : WORST_CASE_FILE, temporary);
        std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(Path).constData());
    }

    QTemporaryDir Folder;
    QString Path;
    std::unique_ptr<TFormMain> Form;
    QPlainTextEdit* Memo = nullptr;
    int Round = 0;
};

// The followed file has settled and is listed again with what changed marked: from the follower's signal to
// the memo filled, the two loads compared beside it, marked and painted.
void ReloadWithMarks(benchmark::State& state) {
    TFollowed f(true);
    auto* follower = f.Form->findChild<TFileFollower*>();
    for (auto _ : state) {
        state.PauseTiming();
        f.Rewrite();
        state.ResumeTiming();
        emit follower->Settled();
        while (f.Form->ComparingLoads() || f.Form->FillingMemo())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QApplication::processEvents();
        f.Memo->viewport()->repaint();
    }
    state.counters["marked"] = double(f.Form->MarkedLines().size());
    state.counters["lines"] = double(f.Memo->document()->blockCount());
}

// The same listing by a plain Start of the unchanged file, nothing kept to compare; the events that the
// memo's new text posts are handled too, as the reload's are.
void PlainStartOfLargest(benchmark::State& state) {
    TFollowed f(false);
    for (auto _ : state) {
        f.Form->ButtonStartClick();
        QApplication::processEvents();
        f.Memo->viewport()->repaint();
    }
    state.counters["lines"] = double(f.Memo->document()->blockCount());
}

// The longest stretch in which the window's event loop did not run, from the rewrite until the reload is
// shown: a 1 ms timer ticks throughout, the settle time included.
void ReloadLongestBlock(benchmark::State& state) {
    TFollowed f(true);
    auto* bar = f.Form->findChild<QStatusBar*>("StatusBar1");
    TLongestBlock block;
    for (auto _ : state) {
        block.Wait([&] { f.Rewrite(); },
                   [&](QEventLoop& loop) {
                       return QObject::connect(bar, &QStatusBar::messageChanged, [&](const QString& message) {
                           if (message.contains(QStringLiteral(" geändert")))
                               QTimer::singleShot(0, &loop, &QEventLoop::quit);
                       });
                   });
    }
    state.counters["longest_block_ms"] = block.Milliseconds();
    state.counters["marked"] = double(f.Form->MarkedLines().size());
}

// What the reload compares beside the window: both loads built, every area listed from both (User-Texte
// with the dump) and diffed.
void CompareLoadsOfWorstCase(benchmark::State& state) {
    QFile before(WORST_CASE_FILE);
    QFile after(WORST_CASE_CHANGED_FILE);
    before.open(QIODevice::ReadOnly);
    after.open(QIODevice::ReadOnly);
    const std::string oldText = before.readAll().toStdString();
    const std::string newText = after.readAll().toStdString();
    TCompareOptions options;
    options.Dump = true;
    std::size_t lines = 0;
    for (auto _ : state)
        lines = TLoadChanges::Compare(oldText, newText, "vorher", "jetzt", options).ImageLines();
    state.counters["lines_changed"] = double(lines);
}

// The cursor moved to another line of the largest listing: until the panel of values shows its byte.
void ValuePanelAfterCursorMove(benchmark::State& state) {
    TFollowed f(false);
    f.Form->SetValuePanel(true);
    QApplication::processEvents();
    const int lines = f.Memo->document()->blockCount();
    int line = 1;
    for (auto _ : state) {
        line = 1 + (line * 7919 + 13) % (lines - 1);
        QTextCursor cursor(f.Memo->document()->findBlockByNumber(line));
        cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 9);
        f.Memo->setTextCursor(cursor);
        f.Form->ValueView()->repaint();
    }
}

// The follower's own CPU time while the followed file does not change for 60 s (the process's time, the
// window idle): the watch and its fallback poll every TFileFollower::PollMs.
void FollowerIdleCpu(benchmark::State& state) {
    TFollowed f(true);
    for (auto _ : state) {
        const std::clock_t start = std::clock();
        QEventLoop loop;
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
        const double cpu = double(std::clock() - start) / CLOCKS_PER_SEC;
        state.counters["cpu_ms"] = cpu * 1000;
        state.counters["cpu_percent"] = cpu / 60 * 100;
    }
    state.counters["poll_ms"] = TFileFollower::PollMs;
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

// One frame of the picture view over the 64 KiB of Bitmaps1, 1024 pixels wide, in a view of 1600 x 1100,
// at every zoom: the goal is 16 ms. The bytes rendered are those of the visible pixels only.
void PictureFrame(benchmark::State& state) {
    static QTemporaryDir folder;
    static std::unique_ptr<TFormMain> form;
    if (!form) {
        form = std::make_unique<TFormMain>(folder.filePath("picture.INI").toStdString());
        form->findChild<QLineEdit*>("EditX19")->setText(EXAMPLE_FILE_3);
        form->findChild<QRadioButton*>("RadioButtonBitmaps1")->setChecked(true);
        form->ButtonStartClick();
        form->ShowPicture();
        form->PictureWindow()->SetSpecText("bitmap,width=1024");
        form->PictureWindow()->resize(1600, 1100);
        QApplication::processEvents();
    }
    TPictureCanvas& canvas = form->PictureWindow()->Canvas();
    canvas.SetZoom(int(state.range(0)));
    QApplication::processEvents();
    for (auto _ : state)
        canvas.viewport()->repaint();
    const TPixelRect drawn = canvas.LastRendered();
    state.counters["rendered_px"] = double(drawn.Width) * drawn.Height;
    state.counters["viewport_px"] = double(canvas.viewport()->width()) * canvas.viewport()->height();
}

BENCHMARK(PictureFrame)->DenseRange(1, 16)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(StartToMemoFilled)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BareSetPlainText)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(StartSqueezedToMemoFilled)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(MemoryMapPaintAfterStart)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(MemoryMapPaint)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(FindNextShown)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(FindAllMatches)->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK(FindTextMatches)->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK(GoToAddressShown)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(ReloadWithMarks)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(PlainStartOfLargest)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(ReloadLongestBlock)->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK(CompareLoadsOfWorstCase)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(ValuePanelAfterCursorMove)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(FollowerIdleCpu)->Unit(benchmark::kMillisecond)->Iterations(1);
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
