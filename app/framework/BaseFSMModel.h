#pragma once

namespace TovikLibs::Generic {

// The record that a flow's states share.
class BaseFSMModel {
public:
    BaseFSMModel() = default;
    virtual ~BaseFSMModel() = default;
};

}  // namespace TovikLibs::Generic
