#pragma once
// The sign of a blocking operation (the hourglass cursor while the engine works).

namespace vorlan::platform {

class BusyIndicator {
public:
    virtual ~BusyIndicator() = default;
    virtual void Begin() = 0; // show the busy cursor
    virtual void End() = 0;   // back to the cursor shown before Begin
};

// Shows the busy sign for a scope and takes it away on every way out.
class ScopedBusy {
public:
    explicit ScopedBusy(BusyIndicator* indicator) : indicator_(indicator) {
        if (indicator_ != nullptr) indicator_->Begin();
    }
    ~ScopedBusy() {
        if (indicator_ != nullptr) indicator_->End();
    }
    ScopedBusy(const ScopedBusy&) = delete;
    ScopedBusy& operator=(const ScopedBusy&) = delete;

private:
    BusyIndicator* indicator_;
};

// Counts Begin and End, for tests.
class CountingBusyIndicator : public BusyIndicator {
public:
    void Begin() override { ++depth_, ++begun_; }
    void End() override { --depth_; }
    int Depth() const { return depth_; }
    int Begun() const { return begun_; }

private:
    int depth_ = 0;
    int begun_ = 0;
};

} // namespace vorlan::platform
