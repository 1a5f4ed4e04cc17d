// The order everything stops in when the application quits, the event log flushed last.
#pragma once

class Container;

class TerminationSequence final
{
public:
    explicit TerminationSequence(Container &container);

    // `launched`: the launch sequence ran, so everything it started is stopped.
    void run(bool launched);
    // A copy that gave way started nothing: only what its routing logged is kept.
    void runForCopyThatGaveWay();
    // The display has gone and the toolkit ends the process as soon as the event loop turns:
    // what was put away for the next run is stored now, touching no display.
    void keepWithoutTheDisplay();

private:
    // Named steps leave a trace in the event log, so a quit can be read back in order.
    void step(const char *name);
    void keepWhatWasLogged();

    Container &m_container;
};
