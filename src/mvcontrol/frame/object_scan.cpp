#include "mvcontrol/frame/object_scan.h"

#include "mvcontrol/frame/host_access.h"

namespace mv {

ObjectScan::ObjectScan(PDoubleRect area, const TLayerSet& layers, ObjectTypes types) : host_(MorvatApi())
{
    Check(host_.BeginObjectScan(kReserved, kReserved, area, &layers, types));
}

ObjectScan::~ObjectScan()
{
    Ignore(host_.EndObjectScan());
}

} // namespace mv
