#pragma once

#include <QObject>

namespace zelmar {

class BenchFrame;

// "Файл → Сохранить диаграмму (VCD)…": the run's history as a value
// change dump for GTKWave and other waveform viewers, GTKWave's save file
// and translate filters beside it (session/waveform/run_vcd.h).
class WaveformPart : public QObject {
    Q_OBJECT

public:
    explicit WaveformPart(BenchFrame& frame);

    void SaveVcdClick();

private:
    BenchFrame& frame_;
};

}  // namespace zelmar
