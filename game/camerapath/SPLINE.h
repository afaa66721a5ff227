// SPLINE: an empty marker type of the camera path family; scenes may tag path objects with it.
#pragma once

class SPLINE {};
