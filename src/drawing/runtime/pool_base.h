#pragma once

#include <string>

namespace Tavo::ToolKit {

/// How a pool starts out; the scene's hints may change the capacity, the decay and `clear`.
struct PoolOptions {
    /// Empty for the pooled type's full name.
    std::string name;
    int capacity = 0;
    float decay = 0;
    bool clear = false;
    bool fast = false;
    float decayThreshold = 0.75f;
};

/// What the pool manager needs of a pool, whatever it holds.
class PoolBase {
public:
    /// For `Clear`.
    static constexpr int All = -1;

    PoolBase(const PoolBase&) = delete;
    PoolBase& operator=(const PoolBase&) = delete;
    virtual ~PoolBase();

    /// How many objects the pool keeps without trimming. Setting a positive capacity fills the pool up to it; a
    /// negative one counts by its size and creates nothing.
    virtual int Capacity() const = 0;
    virtual void SetCapacity(int value) = 0;

    /// The half-life in seconds of the peak use of the surplus. With 0 or less a released surplus object is destroyed
    /// at once; with infinity, never.
    float Decay() const { return decay; }
    void SetDecay(float value);

    /// Destroys up to `inactiveCount` idle objects, the last released first, and with `All` also those in use.
    virtual void Clear(int inactiveCount, int activeCount) = 0;
    virtual int Count() const = 0;
    virtual int CountActive() const = 0;

    /// Lets the peak use decay, and once it is down to the threshold destroys that share of the surplus which it no
    /// longer covers.
    void DecaySurplus(float seconds);

    /// The most objects that were in use at any `RequiredCapacity_Update`.
    int RequiredCapacity() const { return requiredCapacity; }
    void RequiredCapacity_Update();
    void RequiredCapacity_Reset() { requiredCapacity = 0; }
    /// Pools keep their statistics to themselves: this writes and resets nothing.
    void RequiredCapacity_Log(bool /*reset*/) const {}

    /// The key for hints.
    std::string name;
    /// Destroy all objects when the pool manager goes with its scene.
    bool autoClear = false;
    /// The same, and be forgotten by later managers.
    bool autoUnregister = false;
    /// The decaying peak of the share of the surplus that is in use.
    float decayingMaximum = 0;
    float decayThreshold = 0;

protected:
    PoolBase() = default;

    /// For the constructor of the derived class, once it can create objects.
    void Configure(const PoolOptions& options);
    static void EnsureManager();

private:
    float decay = 0;
    int requiredCapacity = 0;
};

}  // namespace Tavo::ToolKit
