#include "app/form1.h"

#include "convert/area_splitter.h"
#include "convert/map_reader.h"
#include "convert/messages.h"
#include "convert/page_builder.h"
#include "convert/page_file.h"

#include <QCloseEvent>

Form1::Form1(std::string commandLine, QWidget *parent)
    : QWidget(parent), commandLineText(std::move(commandLine))
{
    setWindowTitle(QStringLiteral("Quenby V2"));
    controls = createHiddenControls(this, &inputPath, state.stagingSlots);
    toolkit::onSignal(controls.Command2, &QPushButton::clicked, this, [this] { exitAction(); });
    toolkit::onSignal(controls.Command3, &QPushButton::clicked, this, [this] { command3Click(); });
    toolkit::onSignal(controls.Command4, &QPushButton::clicked, this, [this] { command4Click(); });
    toolkit::onSignal(controls.Command5, &QPushButton::clicked, this, [this] { command5Click(); });
}

void Form1::formLoad()
{
    setFixedSize(162, 191);
    sw = 0;
    controls.Command1->setFocus();
    if (commandLineText.empty())
        return;
    controls.Text1->setBytes(commandLineText);
    command3Click();
}

void Form1::command3Click()
{
    quenby::readMapFile(controls.Text1->bytes(), state);
    for (ByteField *slot : controls.Text2)
        slot->refresh();
    command4Click();
}

void Form1::command4Click()
{
    quenby::splitAreas(state, controls.Text1->bytes());
    command5Click();
}

void Form1::command5Click()
{
    // The preview goes into List3 before the header is tested, so a refused
    // file still leaves its preview behind.
    for (int k = 0; k <= state.ALL; ++k)
        appendEntry(controls.List3, quenby::areaLine(state, k));
    const std::string &mapPath = controls.Text1->bytes();
    if (!quenby::hasMapHeader(state)) {
        platform::MsgBox(QString::fromUtf8(quenby::msg::HEADER_REFUSAL));
        exitAction(toolkit::EXIT_FAILED);
    }
    quenby::writePageFile(quenby::pagePathFor(mapPath), quenby::buildPage(state, mapPath));
    sw = 1;
}

void Form1::exitAction(int status)
{
    exitStatus = status;
    close();
    toolkit::endProgram(exitStatus);
}

void Form1::closeEvent(QCloseEvent *event)
{
    event->accept();
    toolkit::endProgram(exitStatus);
}
