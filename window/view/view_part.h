#pragma once

#include <QList>
#include <QObject>
#include <memory>

class QAction;
class QWidget;

namespace zelmar {

class ClientZoom;
class BenchFrame;

// The "Вид" menu: the whole window at 100 to 200 % for projectors and small
// screens, remembered for the next start, and the window fitted to the
// bench as far as the screen allows.
class ViewPart : public QObject {
    Q_OBJECT

public:
    // `client` is the bench as built, at 100 %.
    ViewPart(BenchFrame& frame, QWidget* client);
    ~ViewPart() override;
    // Its place on the menu bar comes after the others'.
    void CreateMenu();

    void SetZoom(int percent);
    int zoom() const;
    void ApplyRememberedZoom();
    // As large as the bench, as far as the screen allows.
    void FitToClient();

private:
    BenchFrame& frame_;
    std::unique_ptr<ClientZoom> zoom_;
    QList<QAction*> steps_;
};

}  // namespace zelmar
