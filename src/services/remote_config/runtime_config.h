/*
 * Gives remote configuration values to callers by key text, through one interface with a default
 * for each typed read. One implementation forwards to a fetched document; the other holds no keys
 * and hands back the caller's default, so code can read before a fetch without testing for null.
 * The default arguments are declared on the interface alone: a call through a concrete type has to
 * pass its default.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/net/remote_config_service.h"

namespace Tavo::ToolKit {

/// A fetched configuration, read by key text.
class IRuntimeConfig {
public:
    virtual ~IRuntimeConfig() = default;

    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0) const = 0;
    virtual bool GetBool(const std::string& key, bool defaultValue = false) const = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual std::vector<std::string> GetKeys() const = 0;
};

/// The document that the engine's service has fetched.
class EngineRuntimeConfig : public IRuntimeConfig {
public:
    // `fetched` must not be null, as the reads dereference it. Shared ownership keeps the document
    // alive while this object exists, even if its source lets go of it.
    explicit EngineRuntimeConfig(std::shared_ptr<const RemoteDocument> fetched) : document(std::move(fetched)) {}

    std::string GetString(const std::string& key, const std::string& defaultValue) const override {
        return document->GetString(key, defaultValue);
    }
    int GetInt(const std::string& key, int defaultValue) const override { return document->GetInt(key, defaultValue); }
    float GetFloat(const std::string& key, float defaultValue) const override {
        return document->GetFloat(key, defaultValue);
    }
    bool GetBool(const std::string& key, bool defaultValue) const override {
        return document->GetBool(key, defaultValue);
    }
    bool HasKey(const std::string& key) const override { return document->HasKey(key); }
    std::vector<std::string> GetKeys() const override { return document->GetKeys(); }

private:
    std::shared_ptr<const RemoteDocument> document;
};

/// The configuration without keys, which stands in until one has been fetched.
class NullRuntimeConfig : public IRuntimeConfig {
public:
    // Built on the first call and alive until the program ends, so the reference may be kept but
    // must not be deleted.
    static const NullRuntimeConfig& Instance() {
        static const NullRuntimeConfig instance;
        return instance;
    }

    std::string GetString(const std::string&, const std::string& defaultValue) const override { return defaultValue; }
    int GetInt(const std::string&, int defaultValue) const override { return defaultValue; }
    float GetFloat(const std::string&, float defaultValue) const override { return defaultValue; }
    bool GetBool(const std::string&, bool defaultValue) const override { return defaultValue; }
    bool HasKey(const std::string&) const override { return false; }
    std::vector<std::string> GetKeys() const override { return {}; }
};

}  // namespace Tavo::ToolKit
