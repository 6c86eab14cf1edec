// The plant species the pictures are named after, by the look of the picture, and the facts of
// their information files.
#include "plant_names.h"

#include <cstdio>

namespace {

// A species: its names, the hardiness zones it grows in, its sun (1 minimal to 4 full), water and
// soil codes, and where it comes from.
struct Species {
    // Shown as the plant's name, to which NamedFrom may add a cultivar. The text is a string
    // literal, so it lives as long as the program and may be pointed to freely.
    const char* common;
    // Written out as it stands. A cultivar that NamedFrom adds to the common name is not repeated
    // here, while a cultivar that belongs to the row is part of this text.
    const char* botanical;
    // The rows hold the true range, which goes up to 11. The information file has keys for zones 1
    // to 10 only, so DescribePlant caps its own copies and leaves the row alone.
    int zoneLow, zoneHigh;
    // Rows are filled by position, and these three numbers follow the two zones with nothing but
    // order to tell them apart. Swapped values still compile and end up under the wrong key.
    int sun, water, soil;
    // Goes into the Region line without change.
    const char* region;
};

// The array length is left open so that it follows the rows and Of can read it. NamedFrom picks by
// remainder of the list's length, so adding or removing a row changes the species of many existing
// pictures of that list, not only of new ones.
#define SPECIES_LIST(name) static const Species name[]

// --- Trees ---------------------------------------------------------------------------------

SPECIES_LIST(kShadeTrees) = {
    {"Red Maple", "Acer rubrum", 3, 9, 3, 3, 3, "Eastern North America"},
    {"Sugar Maple", "Acer saccharum", 3, 8, 3, 2, 3, "Eastern North America"},
    {"Norway Maple", "Acer platanoides", 4, 7, 3, 2, 3, "Europe"},
    {"Red Oak", "Quercus rubra", 4, 8, 4, 2, 3, "Eastern North America"},
    {"White Oak", "Quercus alba", 3, 9, 4, 2, 3, "Eastern North America"},
    {"Pin Oak", "Quercus palustris", 4, 8, 4, 3, 8, "Eastern North America"},
    {"Live Oak", "Quercus virginiana", 8, 10, 4, 2, 2, "Southeastern United States"},
    {"Bur Oak", "Quercus macrocarpa", 3, 8, 4, 2, 5, "Central North America"},
    {"River Birch", "Betula nigra", 4, 9, 3, 4, 8, "Eastern North America"},
    {"Paper Birch", "Betula papyrifera", 2, 7, 3, 3, 2, "Northern North America"},
    {"American Elm", "Ulmus americana", 3, 9, 4, 3, 3, "Eastern North America"},
    {"Honey Locust", "Gleditsia triacanthos", 3, 8, 4, 1, 7, "Central North America"},
    {"Littleleaf Linden", "Tilia cordata", 3, 7, 3, 2, 3, "Europe"},
    {"Sweetgum", "Liquidambar styraciflua", 5, 9, 4, 3, 8, "Southeastern United States"},
    {"Ginkgo", "Ginkgo biloba", 3, 8, 4, 2, 2, "China"},
    {"London Plane Tree", "Platanus x acerifolia", 5, 8, 4, 3, 6, "Europe"},
    {"Tulip Tree", "Liriodendron tulipifera", 4, 9, 3, 3, 3, "Eastern North America"},
    {"Black Gum", "Nyssa sylvatica", 4, 9, 3, 3, 8, "Eastern North America"},
    {"Japanese Zelkova", "Zelkova serrata", 5, 8, 4, 2, 3, "Japan"},
    {"Katsura Tree", "Cercidiphyllum japonicum", 4, 8, 3, 3, 3, "Japan"},
    {"Quaking Aspen", "Populus tremuloides", 1, 6, 4, 3, 2, "Northern North America"},
    {"Sycamore", "Platanus occidentalis", 4, 9, 4, 4, 5, "Eastern North America"},
    {"Black Walnut", "Juglans nigra", 4, 9, 4, 2, 3, "Eastern North America"},
    {"American Beech", "Fagus grandifolia", 3, 9, 3, 3, 8, "Eastern North America"},
    {"European Beech", "Fagus sylvatica", 4, 7, 3, 3, 3, "Europe"},
    {"European Hornbeam", "Carpinus betulus", 4, 8, 3, 2, 5, "Europe"},
    {"Hackberry", "Celtis occidentalis", 2, 9, 4, 1, 7, "Central North America"},
    {"Silver Maple", "Acer saccharinum", 3, 9, 4, 4, 5, "Eastern North America"},
    {"Green Ash", "Fraxinus pennsylvanica", 3, 9, 4, 3, 6, "Central North America"},
    {"Chinese Pistache", "Pistacia chinensis", 6, 9, 4, 1, 7, "China"},
};

// Trees of form 1 draw from here whatever their bloom, because DescribePlant tests the form before
// the colour. Shape, foliage, fruit and texture are then set for the whole list, so a row brings
// only its names, zones, needs and region.
SPECIES_LIST(kConifers) = {
    {"Eastern White Pine", "Pinus strobus", 3, 8, 4, 2, 8, "Eastern North America"},
    {"Scots Pine", "Pinus sylvestris", 3, 8, 4, 1, 1, "Europe"},
    {"Austrian Pine", "Pinus nigra", 4, 7, 4, 1, 7, "Europe"},
    {"Ponderosa Pine", "Pinus ponderosa", 3, 7, 4, 1, 1, "Western North America"},
    {"Loblolly Pine", "Pinus taeda", 6, 9, 4, 2, 8, "Southeastern United States"},
    {"Norway Spruce", "Picea abies", 2, 7, 4, 3, 3, "Europe"},
    {"Colorado Blue Spruce", "Picea pungens", 2, 7, 4, 2, 3, "Rocky Mountains"},
    {"White Spruce", "Picea glauca", 2, 6, 4, 2, 3, "Northern North America"},
    {"Douglas Fir", "Pseudotsuga menziesii", 4, 6, 4, 2, 8, "Western North America"},
    {"Fraser Fir", "Abies fraseri", 4, 7, 3, 3, 8, "Appalachian Mountains"},
    {"Concolor Fir", "Abies concolor", 3, 7, 4, 2, 1, "Western North America"},
    {"Balsam Fir", "Abies balsamea", 3, 5, 3, 3, 8, "Northern North America"},
    {"Eastern Hemlock", "Tsuga canadensis", 3, 7, 2, 3, 8, "Eastern North America"},
    {"Eastern Red Cedar", "Juniperus virginiana", 2, 9, 4, 1, 7, "Eastern North America"},
    {"Deodar Cedar", "Cedrus deodara", 7, 9, 4, 2, 2, "Himalayas"},
    {"Atlas Cedar", "Cedrus atlantica", 6, 9, 4, 1, 2, "North Africa"},
    {"Leyland Cypress", "x Cuprocyparis leylandii", 6, 10, 4, 3, 3, "Cultivated hybrid"},
    {"Bald Cypress", "Taxodium distichum", 4, 10, 4, 4, 6, "Southeastern United States"},
    {"Dawn Redwood", "Metasequoia glyptostroboides", 5, 8, 4, 4, 3, "China"},
    {"Western Red Cedar", "Thuja plicata", 5, 7, 3, 3, 3, "Pacific Northwest"},
};

// Flowering trees by the colour of their blossom.
SPECIES_LIST(kRedTrees) = {
    {"Red Crabapple", "Malus 'Prairifire'", 3, 8, 4, 2, 3, "Cultivated hybrid"},
    {"Red Horse Chestnut", "Aesculus x carnea", 5, 8, 4, 3, 3, "Europe"},
    {"Red Buckeye", "Aesculus pavia", 5, 9, 3, 3, 3, "Southeastern United States"},
};
// The colour lists need not be equally long, as each carries its own count into kTreesByColour.
// They must not be empty, because NamedFrom divides by the count.
SPECIES_LIST(kYellowTrees) = {
    {"Golden Rain Tree", "Koelreuteria paniculata", 5, 9, 4, 1, 7, "China"},
    {"Golden Chain Tree", "Laburnum x watereri", 5, 7, 3, 2, 7, "Europe"},
    {"Yellow Magnolia", "Magnolia 'Butterflies'", 5, 8, 4, 3, 8, "Cultivated hybrid"},
};
SPECIES_LIST(kPurpleTrees) = {
    {"Jacaranda", "Jacaranda mimosifolia", 9, 11, 4, 2, 1, "South America"},
    {"Chaste Tree", "Vitex agnus-castus", 6, 9, 4, 1, 2, "Mediterranean"},
    {"Purple Orchid Tree", "Bauhinia variegata", 9, 11, 4, 2, 3, "India"},
};
SPECIES_LIST(kWhiteTrees) = {
    {"Flowering Dogwood", "Cornus florida", 5, 9, 3, 3, 8, "Eastern North America"},
    {"Callery Pear", "Pyrus calleryana", 5, 8, 4, 2, 3, "China"},
    {"Serviceberry", "Amelanchier canadensis", 4, 8, 3, 3, 8, "Eastern North America"},
    {"Southern Magnolia", "Magnolia grandiflora", 6, 10, 4, 3, 8, "Southeastern United States"},
    {"Japanese Tree Lilac", "Syringa reticulata", 3, 7, 4, 2, 3, "Japan"},
};
SPECIES_LIST(kPinkTrees) = {
    {"Kwanzan Cherry", "Prunus serrulata", 5, 9, 4, 3, 3, "Japan"},
    {"Saucer Magnolia", "Magnolia x soulangeana", 4, 9, 4, 3, 8, "Cultivated hybrid"},
    {"Crape Myrtle", "Lagerstroemia indica", 7, 9, 4, 2, 3, "China"},
    {"Eastern Redbud", "Cercis canadensis", 4, 9, 3, 2, 3, "Eastern North America"},
    {"Mimosa Tree", "Albizia julibrissin", 6, 9, 4, 1, 2, "Asia"},
};
SPECIES_LIST(kOrangeTrees) = {
    {"Royal Poinciana", "Delonix regia", 10, 11, 4, 2, 1, "Madagascar"},
    {"African Tulip Tree", "Spathodea campanulata", 10, 11, 4, 3, 3, "Africa"},
    {"Orange Tree", "Citrus x sinensis", 9, 11, 4, 3, 2, "Asia"},
};
// A species may stand in more than one colour list. Jacaranda mimosifolia is here and among the
// purple trees, with a common name that suits each picture's colour.
SPECIES_LIST(kBlueTrees) = {
    {"Blue Jacaranda", "Jacaranda mimosifolia", 9, 11, 4, 2, 1, "South America"},
    {"Blue Chaste Tree", "Vitex agnus-castus 'Shoal Creek'", 6, 9, 4, 1, 2, "Mediterranean"},
    {"Princess Tree", "Paulownia tomentosa", 5, 9, 4, 2, 3, "China"},
};
SPECIES_LIST(kMagentaTrees) = {
    {"Crimson Crape Myrtle", "Lagerstroemia 'Tuscarora'", 7, 9, 4, 2, 3, "Cultivated hybrid"},
    {"Purple Leaf Plum", "Prunus cerasifera", 5, 8, 4, 2, 3, "Asia"},
    {"Pink Silk Tree", "Albizia julibrissin 'Rosea'", 6, 9, 4, 1, 2, "Asia"},
};

// --- Shrubs and hedges -----------------------------------------------------------------------

SPECIES_LIST(kShrubs) = {
    {"Boxwood", "Buxus sempervirens", 5, 8, 3, 2, 3, "Europe"},
    {"Japanese Yew", "Taxus cuspidata", 4, 7, 2, 2, 3, "Japan"},
    {"Chinese Juniper", "Juniperus chinensis", 3, 9, 4, 1, 1, "China"},
    {"Japanese Holly", "Ilex crenata", 5, 8, 3, 3, 8, "Japan"},
    {"Japanese Barberry", "Berberis thunbergii", 4, 8, 4, 2, 3, "Japan"},
    {"Burning Bush", "Euonymus alatus", 4, 8, 4, 2, 3, "Asia"},
    {"Dwarf Mugo Pine", "Pinus mugo", 2, 7, 4, 2, 1, "Europe"},
    {"Red Twig Dogwood", "Cornus sericea", 2, 8, 3, 4, 5, "Northern North America"},
    {"Heavenly Bamboo", "Nandina domestica", 6, 9, 3, 2, 3, "China"},
    {"Cotoneaster", "Cotoneaster dammeri", 5, 8, 4, 2, 2, "China"},
    {"Inkberry Holly", "Ilex glabra", 4, 9, 3, 4, 8, "Eastern North America"},
    {"Dwarf Arborvitae", "Thuja occidentalis 'Little Giant'", 3, 8, 4, 3, 3, "Eastern North America"},
    {"Mountain Laurel", "Kalmia latifolia", 4, 9, 2, 3, 8, "Eastern North America"},
    {"Oakleaf Hydrangea", "Hydrangea quercifolia", 5, 9, 2, 3, 8, "Southeastern United States"},
    {"Winterberry", "Ilex verticillata", 3, 9, 3, 4, 8, "Eastern North America"},
};
// Where a plant comes in several colours the row names the colour, as in "Red Camellia". The
// FlowerColor line is written from the picture's bloom and not from the row, so a row in the wrong
// list would contradict it.
SPECIES_LIST(kRedShrubs) = {
    {"Red Knock Out Rose", "Rosa 'Radrazz'", 5, 11, 4, 3, 3, "Cultivated hybrid"},
    {"Red Weigela", "Weigela florida 'Red Prince'", 4, 8, 4, 2, 3, "Asia"},
    {"Red Camellia", "Camellia japonica", 7, 9, 2, 3, 8, "Japan"},
    {"Red Azalea", "Rhododendron 'Girard's Crimson'", 5, 8, 2, 3, 8, "Cultivated hybrid"},
};
SPECIES_LIST(kYellowShrubs) = {
    {"Forsythia", "Forsythia x intermedia", 5, 8, 4, 2, 3, "Cultivated hybrid"},
    {"Shrubby Cinquefoil", "Potentilla fruticosa", 2, 7, 4, 2, 2, "Northern Hemisphere"},
    {"Yellow Rose", "Rosa 'Julia Child'", 5, 9, 4, 3, 3, "Cultivated hybrid"},
    {"Witch Hazel", "Hamamelis x intermedia", 5, 8, 3, 3, 8, "Cultivated hybrid"},
};
SPECIES_LIST(kPurpleShrubs) = {
    {"Common Lilac", "Syringa vulgaris", 3, 7, 4, 2, 7, "Europe"},
    {"Butterfly Bush", "Buddleja davidii", 5, 9, 4, 2, 2, "China"},
    {"Rose of Sharon", "Hibiscus syriacus", 5, 9, 4, 3, 3, "Asia"},
    {"PJM Rhododendron", "Rhododendron 'PJM'", 4, 8, 3, 3, 8, "Cultivated hybrid"},
};
SPECIES_LIST(kWhiteShrubs) = {
    {"Annabelle Hydrangea", "Hydrangea arborescens", 3, 9, 2, 4, 3, "Eastern North America"},
    {"Bridal Wreath Spirea", "Spiraea x vanhouttei", 3, 8, 4, 2, 3, "Cultivated hybrid"},
    {"Gardenia", "Gardenia jasminoides", 8, 11, 3, 3, 8, "Asia"},
    {"Korean Spice Viburnum", "Viburnum carlesii", 4, 7, 3, 3, 3, "Korea"},
};
SPECIES_LIST(kPinkShrubs) = {
    {"Pink Azalea", "Rhododendron 'Rosebud'", 6, 9, 2, 3, 8, "Cultivated hybrid"},
    {"Pink Knock Out Rose", "Rosa 'Radcon'", 5, 11, 4, 3, 3, "Cultivated hybrid"},
    {"Old-Fashioned Weigela", "Weigela florida", 4, 8, 4, 2, 3, "Asia"},
    {"Bigleaf Hydrangea", "Hydrangea macrophylla", 5, 9, 3, 4, 8, "Japan"},
};
SPECIES_LIST(kOrangeShrubs) = {
    {"Lantana", "Lantana camara", 8, 11, 4, 1, 2, "Tropical Americas"},
    {"Flowering Quince", "Chaenomeles speciosa", 4, 8, 4, 2, 3, "China"},
    {"Gibraltar Azalea", "Rhododendron 'Gibraltar'", 5, 8, 3, 3, 8, "Cultivated hybrid"},
    {"Orange Rose", "Rosa 'Tropicana'", 6, 9, 4, 3, 3, "Cultivated hybrid"},
};
SPECIES_LIST(kBlueShrubs) = {
    {"Nikko Blue Hydrangea", "Hydrangea macrophylla 'Nikko Blue'", 6, 9, 3, 4, 8, "Japan"},
    {"Bluebeard", "Caryopteris x clandonensis", 5, 9, 4, 1, 2, "Cultivated hybrid"},
    {"California Lilac", "Ceanothus thyrsiflorus", 8, 10, 4, 1, 1, "California"},
    {"Blue Plumbago", "Plumbago auriculata", 9, 11, 4, 2, 3, "South Africa"},
};
SPECIES_LIST(kMagentaShrubs) = {
    {"Bougainvillea", "Bougainvillea glabra", 9, 11, 4, 1, 2, "South America"},
    {"Hino Crimson Azalea", "Rhododendron 'Hino Crimson'", 6, 9, 3, 3, 8, "Cultivated hybrid"},
    {"Roseum Elegans Rhododendron", "Rhododendron catawbiense", 4, 8, 3, 3, 8, "Appalachian Mountains"},
    {"Crimson Pygmy Barberry", "Berberis thunbergii 'Crimson Pygmy'", 4, 8, 4, 2, 3, "Japan"},
};

// Hedges have this one list for all blooms. A flowering hedge picture still gets its colour in the
// FlowerColor line, but the colour plays no part in choosing the species.
SPECIES_LIST(kHedges) = {
    {"California Privet", "Ligustrum ovalifolium", 5, 8, 4, 2, 3, "Japan"},
    {"Green Velvet Boxwood", "Buxus 'Green Velvet'", 5, 8, 3, 2, 3, "Cultivated hybrid"},
    {"Emerald Arborvitae", "Thuja occidentalis 'Smaragd'", 3, 8, 4, 3, 3, "Eastern North America"},
    {"Hicks Yew", "Taxus x media 'Hicksii'", 4, 7, 3, 2, 3, "Cultivated hybrid"},
    {"Cherry Laurel", "Prunus laurocerasus", 6, 9, 3, 2, 3, "Europe"},
    {"Red Tip Photinia", "Photinia x fraseri", 7, 9, 4, 2, 3, "Cultivated hybrid"},
    {"European Hornbeam Hedge", "Carpinus betulus 'Fastigiata'", 4, 8, 4, 2, 5, "Europe"},
    {"American Holly", "Ilex opaca", 5, 9, 3, 3, 8, "Eastern North America"},
};

// For groundcover pictures with no bloom. The coloured lists that follow serve the flowering ones.
SPECIES_LIST(kGroundcovers) = {
    {"Pachysandra", "Pachysandra terminalis", 4, 8, 1, 3, 8, "Japan"},
    {"English Ivy", "Hedera helix", 5, 11, 2, 2, 3, "Europe"},
    {"Creeping Juniper", "Juniperus horizontalis", 3, 9, 4, 1, 1, "Northern North America"},
    {"Bugleweed", "Ajuga reptans", 3, 9, 2, 3, 3, "Europe"},
    {"Wintercreeper", "Euonymus fortunei", 5, 9, 3, 2, 3, "China"},
    {"Lilyturf", "Liriope muscari", 6, 10, 2, 2, 3, "Asia"},
};
// With two rows, only pictures 1 and 2 can go without a cultivar: for n = 3, (3 - 1) / 2 = 1, and
// from there on NamedFrom adds one each time.
SPECIES_LIST(kRedGroundcovers) = {
    {"Dragon's Blood Sedum", "Sedum spurium", 4, 9, 4, 1, 1, "Caucasus"},
    {"Red Creeping Thyme", "Thymus serpyllum 'Coccineus'", 4, 9, 4, 1, 1, "Europe"},
};
SPECIES_LIST(kYellowGroundcovers) = {
    {"Creeping Jenny", "Lysimachia nummularia", 4, 9, 3, 4, 5, "Europe"},
    {"Golden Stonecrop", "Sedum acre", 3, 8, 4, 1, 1, "Europe"},
};
SPECIES_LIST(kPurpleGroundcovers) = {
    {"Creeping Thyme", "Thymus serpyllum", 4, 9, 4, 1, 1, "Europe"},
    {"Purple Ice Plant", "Delosperma cooperi", 6, 10, 4, 1, 1, "South Africa"},
};
SPECIES_LIST(kWhiteGroundcovers) = {
    {"Sweet Woodruff", "Galium odoratum", 4, 8, 1, 3, 8, "Europe"},
    {"Snow-in-Summer", "Cerastium tomentosum", 3, 7, 4, 1, 1, "Europe"},
};
SPECIES_LIST(kPinkGroundcovers) = {
    {"Moss Phlox", "Phlox subulata", 3, 9, 4, 2, 2, "Eastern North America"},
    {"Spotted Dead Nettle", "Lamium maculatum", 3, 8, 1, 3, 3, "Europe"},
};
SPECIES_LIST(kOrangeGroundcovers) = {
    {"Orange Ice Plant", "Delosperma 'Fire Spinner'", 5, 9, 4, 1, 1, "South Africa"},
    {"Trailing Nasturtium", "Tropaeolum majus", 9, 11, 4, 2, 2, "South America"},
};
SPECIES_LIST(kBlueGroundcovers) = {
    {"Periwinkle", "Vinca minor", 4, 8, 2, 2, 3, "Europe"},
    {"Blue Star Creeper", "Isotoma fluviatilis", 5, 9, 3, 3, 3, "Australia"},
};
// Delosperma cooperi is also in the purple list. The two rows differ in their common names, which
// is what keeps them apart for a reader.
SPECIES_LIST(kMagentaGroundcovers) = {
    {"Hardy Ice Plant", "Delosperma cooperi", 6, 10, 4, 1, 1, "South Africa"},
    {"Purple Rock Cress", "Aubrieta deltoidea", 4, 8, 4, 2, 7, "Mediterranean"},
};

// --- Cacti, grasses and tropicals --------------------------------------------------------------

SPECIES_LIST(kColumnCacti) = {
    {"Saguaro", "Carnegiea gigantea", 9, 11, 4, 1, 1, "Sonoran Desert"},
    {"Organ Pipe Cactus", "Stenocereus thurberi", 9, 11, 4, 1, 1, "Sonoran Desert"},
    {"Peruvian Apple Cactus", "Cereus repandus", 9, 11, 4, 1, 1, "South America"},
    {"Totem Pole Cactus", "Pachycereus schottii 'Monstrosus'", 9, 11, 4, 1, 1, "Baja California"},
    {"Mexican Fence Post", "Pachycereus marginatus", 9, 11, 4, 1, 1, "Mexico"},
    {"Cardon", "Pachycereus pringlei", 9, 11, 4, 1, 1, "Baja California"},
};
// Chosen for cactus pictures of form 1, which also get the shape "Globular". Any other form takes
// the column list.
SPECIES_LIST(kBarrelCacti) = {
    {"Golden Barrel Cactus", "Echinocactus grusonii", 9, 11, 4, 1, 1, "Mexico"},
    {"Fishhook Barrel Cactus", "Ferocactus wislizeni", 8, 11, 4, 1, 1, "Chihuahuan Desert"},
    {"Compass Barrel Cactus", "Ferocactus cylindraceus", 9, 11, 4, 1, 1, "Mojave Desert"},
    {"Hedgehog Cactus", "Echinocereus engelmannii", 8, 11, 4, 1, 1, "Sonoran Desert"},
    {"Pincushion Cactus", "Mammillaria compressa", 9, 11, 4, 1, 1, "Mexico"},
};

// For grass pictures of any form but 1.
SPECIES_LIST(kGrasses) = {
    {"Maiden Grass", "Miscanthus sinensis 'Gracillimus'", 5, 9, 4, 2, 3, "Asia"},
    {"Switchgrass", "Panicum virgatum", 4, 9, 4, 2, 5, "Central North America"},
    {"Feather Reed Grass", "Calamagrostis x acutiflora", 4, 9, 4, 3, 6, "Cultivated hybrid"},
    {"Blue Fescue", "Festuca glauca", 4, 8, 4, 1, 1, "Europe"},
    {"Fountain Grass", "Pennisetum alopecuroides", 5, 9, 4, 2, 3, "Asia"},
    {"Little Bluestem", "Schizachyrium scoparium", 3, 9, 4, 1, 1, "Central North America"},
    {"Japanese Forest Grass", "Hakonechloa macra", 5, 9, 2, 3, 3, "Japan"},
    {"Blue Oat Grass", "Helictotrichon sempervirens", 4, 8, 4, 1, 2, "Europe"},
};
// For grass pictures of form 1, whose foliage text becomes "Dormant in winter" whichever row is
// picked.
SPECIES_LIST(kDryGrasses) = {
    {"Pampas Grass", "Cortaderia selloana", 7, 11, 4, 1, 2, "South America"},
    {"Northern Sea Oats", "Chasmanthium latifolium", 5, 9, 3, 3, 3, "Eastern North America"},
    {"Prairie Dropseed", "Sporobolus heterolepis", 3, 9, 4, 1, 1, "Central North America"},
    {"Indian Ricegrass", "Achnatherum hymenoides", 3, 8, 4, 1, 1, "Western North America"},
    {"Mexican Feather Grass", "Nassella tenuissima", 6, 10, 4, 1, 1, "Mexico"},
    {"Blue Grama", "Bouteloua gracilis", 3, 10, 4, 1, 1, "Great Plains"},
};

// Several rows are hardy only in zones 10 and 11. After the cap in DescribePlant such a plant has
// Zone10=1 and 0 for the other nine.
SPECIES_LIST(kPalms) = {
    {"Queen Palm", "Syagrus romanzoffiana", 9, 11, 4, 3, 2, "South America"},
    {"Coconut Palm", "Cocos nucifera", 10, 11, 4, 3, 1, "Tropical Pacific"},
    {"Mexican Fan Palm", "Washingtonia robusta", 9, 11, 4, 2, 1, "Mexico"},
    {"Royal Palm", "Roystonea regia", 10, 11, 4, 3, 2, "Caribbean"},
    {"Date Palm", "Phoenix dactylifera", 9, 11, 4, 2, 1, "Middle East"},
    {"Pygmy Date Palm", "Phoenix roebelenii", 10, 11, 3, 3, 2, "Southeast Asia"},
};
// Chosen for form 1 of the tropicals, together with the texts "Clumping" and "Large leaves".
SPECIES_LIST(kBroadTropicals) = {
    {"Banana", "Musa acuminata", 9, 11, 4, 4, 3, "Southeast Asia"},
    {"Bird of Paradise", "Strelitzia reginae", 9, 11, 4, 3, 3, "South Africa"},
    {"Elephant Ear", "Colocasia esculenta", 8, 11, 3, 4, 5, "Southeast Asia"},
    {"Sago Palm", "Cycas revoluta", 8, 10, 3, 2, 2, "Japan"},
    {"Ti Plant", "Cordyline fruticosa", 10, 11, 3, 3, 3, "Pacific Islands"},
    {"Giant Bird of Paradise", "Strelitzia nicolai", 9, 11, 4, 3, 3, "South Africa"},
};

// --- Flowers ----------------------------------------------------------------------------------

SPECIES_LIST(kRedAnnuals) = {
    {"Red Zinnia", "Zinnia elegans", 2, 11, 4, 2, 3, "Mexico"},
    {"Red Geranium", "Pelargonium x hortorum", 10, 11, 4, 2, 9, "South Africa"},
    {"Scarlet Sage", "Salvia splendens", 10, 11, 4, 3, 3, "Brazil"},
    {"Red Wax Begonia", "Begonia semperflorens", 10, 11, 2, 3, 9, "Brazil"},
    {"Red Petunia", "Petunia x hybrida", 9, 11, 4, 3, 3, "South America"},
};
SPECIES_LIST(kYellowAnnuals) = {
    {"African Marigold", "Tagetes erecta", 2, 11, 4, 2, 3, "Mexico"},
    {"Yellow Pansy", "Viola x wittrockiana", 4, 8, 3, 3, 3, "Europe"},
    {"Pot Marigold", "Calendula officinalis", 2, 11, 4, 2, 3, "Mediterranean"},
    {"Yellow Snapdragon", "Antirrhinum majus", 7, 10, 4, 3, 3, "Mediterranean"},
    {"Dwarf Sunflower", "Helianthus annuus", 2, 11, 4, 2, 3, "Central North America"},
};
// Petunia x hybrida has a row in the red, purple, white and magenta lists, so the common name
// alone carries the colour.
SPECIES_LIST(kPurpleAnnuals) = {
    {"Purple Petunia", "Petunia x hybrida", 9, 11, 4, 3, 3, "South America"},
    {"Heliotrope", "Heliotropium arborescens", 10, 11, 4, 3, 3, "Peru"},
    {"Purple Verbena", "Verbena x hybrida", 9, 11, 4, 2, 2, "South America"},
    {"Mealycup Sage", "Salvia farinacea", 8, 10, 4, 2, 2, "Texas"},
};
// Also serves annual pictures without a bloom, and categories DescribePlant does not know, because
// Pick falls back to the white list.
SPECIES_LIST(kWhiteAnnuals) = {
    {"Sweet Alyssum", "Lobularia maritima", 5, 9, 4, 2, 2, "Mediterranean"},
    {"White Impatiens", "Impatiens walleriana", 10, 11, 1, 3, 9, "East Africa"},
    {"White Petunia", "Petunia x hybrida", 9, 11, 4, 3, 3, "South America"},
    {"White Cosmos", "Cosmos bipinnatus", 2, 11, 4, 1, 2, "Mexico"},
};
SPECIES_LIST(kPinkAnnuals) = {
    {"Pink Cosmos", "Cosmos bipinnatus", 2, 11, 4, 1, 2, "Mexico"},
    {"Madagascar Periwinkle", "Catharanthus roseus", 10, 11, 4, 1, 2, "Madagascar"},
    {"Pink Impatiens", "Impatiens walleriana", 10, 11, 1, 3, 9, "East Africa"},
    {"Pink Wax Begonia", "Begonia semperflorens", 10, 11, 2, 3, 9, "Brazil"},
};
SPECIES_LIST(kOrangeAnnuals) = {
    {"French Marigold", "Tagetes patula", 2, 11, 4, 2, 3, "Mexico"},
    {"Nasturtium", "Tropaeolum majus", 9, 11, 4, 2, 2, "South America"},
    {"Orange Zinnia", "Zinnia elegans", 2, 11, 4, 2, 3, "Mexico"},
    {"Sulphur Cosmos", "Cosmos sulphureus", 2, 11, 4, 1, 2, "Mexico"},
};
SPECIES_LIST(kBlueAnnuals) = {
    {"Edging Lobelia", "Lobelia erinus", 10, 11, 3, 3, 3, "South Africa"},
    {"Floss Flower", "Ageratum houstonianum", 10, 11, 4, 3, 3, "Mexico"},
    {"Cornflower", "Centaurea cyanus", 2, 11, 4, 2, 2, "Europe"},
    {"Blue Browallia", "Browallia speciosa", 10, 11, 2, 3, 9, "South America"},
};
SPECIES_LIST(kMagentaAnnuals) = {
    {"Moss Rose", "Portulaca grandiflora", 2, 11, 4, 1, 1, "South America"},
    {"Magenta Petunia", "Petunia x hybrida", 9, 11, 4, 3, 3, "South America"},
    {"Globe Amaranth", "Gomphrena globosa", 2, 11, 4, 1, 2, "Central America"},
    {"Plumed Celosia", "Celosia argentea", 10, 11, 4, 2, 3, "Tropics"},
};

SPECIES_LIST(kRedPerennials) = {
    {"Bee Balm", "Monarda didyma", 4, 9, 4, 3, 3, "Eastern North America"},
    {"Cardinal Flower", "Lobelia cardinalis", 3, 9, 3, 4, 5, "Eastern North America"},
    {"Red Daylily", "Hemerocallis 'Pardon Me'", 3, 9, 4, 2, 3, "Cultivated hybrid"},
    {"Oriental Poppy", "Papaver orientale", 3, 7, 4, 2, 2, "Caucasus"},
};
SPECIES_LIST(kYellowPerennials) = {
    {"Black-Eyed Susan", "Rudbeckia fulgida", 3, 9, 4, 2, 3, "Eastern North America"},
    {"Threadleaf Coreopsis", "Coreopsis verticillata", 3, 9, 4, 1, 2, "Eastern North America"},
    {"Stella de Oro Daylily", "Hemerocallis 'Stella de Oro'", 3, 9, 4, 2, 3, "Cultivated hybrid"},
    {"Fernleaf Yarrow", "Achillea filipendulina", 3, 8, 4, 1, 1, "Caucasus"},
};
SPECIES_LIST(kPurplePerennials) = {
    {"Purple Coneflower", "Echinacea purpurea", 3, 9, 4, 1, 3, "Central North America"},
    {"English Lavender", "Lavandula angustifolia", 5, 9, 4, 1, 7, "Mediterranean"},
    {"Catmint", "Nepeta x faassenii", 3, 8, 4, 1, 2, "Cultivated hybrid"},
    {"Woodland Sage", "Salvia nemorosa", 4, 8, 4, 2, 2, "Europe"},
};
SPECIES_LIST(kWhitePerennials) = {
    {"Shasta Daisy", "Leucanthemum x superbum", 5, 9, 4, 2, 3, "Cultivated hybrid"},
    {"Garden Phlox", "Phlox paniculata 'David'", 4, 8, 4, 3, 3, "Eastern North America"},
    {"Evergreen Candytuft", "Iberis sempervirens", 3, 9, 4, 2, 7, "Mediterranean"},
    {"White Peony", "Paeonia lactiflora", 3, 8, 4, 3, 3, "Asia"},
};
SPECIES_LIST(kPinkPerennials) = {
    {"Garden Peony", "Paeonia lactiflora", 3, 8, 4, 3, 3, "Asia"},
    {"Astilbe", "Astilbe x arendsii", 4, 8, 2, 4, 8, "Cultivated hybrid"},
    {"Cheddar Pinks", "Dianthus gratianopolitanus", 3, 9, 4, 1, 7, "Europe"},
    {"Pink Phlox", "Phlox paniculata", 4, 8, 4, 3, 3, "Eastern North America"},
};
SPECIES_LIST(kOrangePerennials) = {
    {"Orange Daylily", "Hemerocallis fulva", 3, 9, 4, 2, 3, "Asia"},
    {"Butterfly Weed", "Asclepias tuberosa", 3, 9, 4, 1, 1, "Central North America"},
    {"Torch Lily", "Kniphofia uvaria", 5, 9, 4, 2, 2, "South Africa"},
    {"Orange Geum", "Geum coccineum", 5, 7, 4, 3, 3, "Europe"},
};
SPECIES_LIST(kBluePerennials) = {
    {"Delphinium", "Delphinium elatum", 3, 7, 4, 3, 3, "Europe"},
    {"Balloon Flower", "Platycodon grandiflorus", 3, 8, 4, 2, 3, "Asia"},
    {"Siberian Iris", "Iris sibirica", 3, 9, 4, 4, 5, "Europe"},
    {"Russian Sage", "Perovskia atriplicifolia", 4, 9, 4, 1, 1, "Central Asia"},
};
SPECIES_LIST(kMagentaPerennials) = {
    {"Autumn Joy Sedum", "Hylotelephium 'Herbstfreude'", 3, 9, 4, 1, 2, "Cultivated hybrid"},
    {"Bloody Cranesbill", "Geranium sanguineum", 3, 8, 3, 2, 3, "Europe"},
    {"Rose Campion", "Lychnis coronaria", 4, 8, 4, 1, 2, "Europe"},
    {"Purple Poppy Mallow", "Callirhoe involucrata", 4, 8, 4, 1, 1, "Great Plains"},
};

// Each bulb list has three rows, so pictures 1 to 3 may keep the plain name and every picture from
// 4 on carries a cultivar.
SPECIES_LIST(kRedBulbs) = {
    {"Red Tulip", "Tulipa 'Apeldoorn'", 3, 8, 4, 2, 3, "Cultivated hybrid"},
    {"Red Dahlia", "Dahlia 'Bishop of Llandaff'", 8, 11, 4, 3, 3, "Mexico"},
    {"Red Canna", "Canna x generalis", 8, 11, 4, 4, 3, "Tropical Americas"},
};
SPECIES_LIST(kYellowBulbs) = {
    {"Daffodil", "Narcissus pseudonarcissus", 3, 8, 4, 2, 3, "Europe"},
    {"Yellow Tulip", "Tulipa 'Golden Apeldoorn'", 3, 8, 4, 2, 3, "Cultivated hybrid"},
    {"Yellow Crocus", "Crocus flavus", 3, 8, 4, 2, 2, "Balkans"},
};
SPECIES_LIST(kPurpleBulbs) = {
    {"Giant Allium", "Allium giganteum", 4, 8, 4, 1, 2, "Central Asia"},
    {"Purple Crocus", "Crocus vernus", 3, 8, 4, 2, 2, "Europe"},
    {"Bearded Iris", "Iris germanica", 3, 9, 4, 1, 2, "Mediterranean"},
};
SPECIES_LIST(kWhiteBulbs) = {
    {"Easter Lily", "Lilium longiflorum", 7, 9, 4, 3, 3, "Japan"},
    {"Snowdrop", "Galanthus nivalis", 3, 7, 3, 3, 3, "Europe"},
    {"White Tulip", "Tulipa 'Maureen'", 3, 8, 4, 2, 3, "Cultivated hybrid"},
};
SPECIES_LIST(kPinkBulbs) = {
    {"Pink Hyacinth", "Hyacinthus orientalis", 4, 8, 4, 2, 3, "Middle East"},
    {"Stargazer Lily", "Lilium 'Stargazer'", 4, 9, 4, 3, 3, "Cultivated hybrid"},
    {"Pink Gladiolus", "Gladiolus x hortulanus", 7, 10, 4, 3, 2, "South Africa"},
};
SPECIES_LIST(kOrangeBulbs) = {
    {"Tiger Lily", "Lilium lancifolium", 3, 9, 4, 3, 3, "Asia"},
    {"Orange Canna", "Canna 'Wyoming'", 8, 11, 4, 4, 3, "Tropical Americas"},
    {"Crown Imperial", "Fritillaria imperialis", 5, 8, 4, 2, 2, "Middle East"},
};
SPECIES_LIST(kBlueBulbs) = {
    {"Grape Hyacinth", "Muscari armeniacum", 4, 8, 4, 2, 2, "Caucasus"},
    {"Blue Hyacinth", "Hyacinthus orientalis 'Delft Blue'", 4, 8, 4, 2, 3, "Middle East"},
    {"Siberian Squill", "Scilla siberica", 2, 8, 4, 2, 3, "Russia"},
};
SPECIES_LIST(kMagentaBulbs) = {
    {"Magenta Gladiolus", "Gladiolus x hortulanus", 7, 10, 4, 3, 2, "South Africa"},
    {"Magenta Dahlia", "Dahlia pinnata", 8, 11, 4, 3, 3, "Mexico"},
    {"Autumn Crocus", "Colchicum autumnale", 4, 9, 4, 2, 2, "Europe"},
};

SPECIES_LIST(kRedWildflowers) = {
    {"Indian Paintbrush", "Castilleja coccinea", 3, 8, 4, 2, 2, "North America"},
    {"Blanket Flower", "Gaillardia pulchella", 2, 11, 4, 1, 1, "Central North America"},
};
SPECIES_LIST(kYellowWildflowers) = {
    {"Goldenrod", "Solidago canadensis", 3, 9, 4, 2, 2, "North America"},
    {"Lance-Leaved Coreopsis", "Coreopsis lanceolata", 4, 9, 4, 1, 1, "Eastern North America"},
};
SPECIES_LIST(kPurpleWildflowers) = {
    {"Wild Bergamot", "Monarda fistulosa", 3, 9, 4, 2, 2, "North America"},
    {"New England Aster", "Symphyotrichum novae-angliae", 3, 8, 4, 3, 3, "Eastern North America"},
};
SPECIES_LIST(kWhiteWildflowers) = {
    {"Oxeye Daisy", "Leucanthemum vulgare", 3, 8, 4, 2, 2, "Europe"},
    {"Queen Anne's Lace", "Daucus carota", 3, 9, 4, 1, 2, "Europe"},
};
SPECIES_LIST(kPinkWildflowers) = {
    {"Swamp Milkweed", "Asclepias incarnata", 3, 8, 4, 4, 5, "North America"},
    {"Prairie Phlox", "Phlox pilosa", 4, 8, 4, 2, 2, "Central North America"},
};
SPECIES_LIST(kOrangeWildflowers) = {
    {"California Poppy", "Eschscholzia californica", 6, 10, 4, 1, 1, "California"},
    {"Mexican Hat", "Ratibida columnifera", 3, 10, 4, 1, 1, "Great Plains"},
};
SPECIES_LIST(kBlueWildflowers) = {
    {"Texas Bluebonnet", "Lupinus texensis", 7, 9, 4, 1, 1, "Texas"},
    {"Wild Blue Lupine", "Lupinus perennis", 3, 8, 4, 1, 1, "Eastern North America"},
};
SPECIES_LIST(kMagentaWildflowers) = {
    {"Fireweed", "Chamerion angustifolium", 2, 7, 4, 3, 2, "Northern Hemisphere"},
    {"Purple Prairie Clover", "Dalea purpurea", 3, 8, 4, 1, 1, "Great Plains"},
};

// The edible lists go by the colour of the crop: Tomato is under red, Eggplant under purple and
// Pumpkin under orange.
SPECIES_LIST(kRedEdibles) = {
    {"Tomato", "Solanum lycopersicum", 2, 11, 4, 3, 3, "South America"},
    {"Strawberry", "Fragaria x ananassa", 4, 9, 4, 3, 2, "Cultivated hybrid"},
    {"Red Bell Pepper", "Capsicum annuum", 2, 11, 4, 3, 3, "Central America"},
};
SPECIES_LIST(kYellowEdibles) = {
    {"Yellow Squash", "Cucurbita pepo", 2, 11, 4, 3, 3, "North America"},
    {"Lemon Bush", "Citrus x limon 'Improved Meyer'", 9, 11, 4, 3, 2, "China"},
};
SPECIES_LIST(kPurpleEdibles) = {
    {"Eggplant", "Solanum melongena", 2, 11, 4, 3, 3, "India"},
    {"Purple Bush Bean", "Phaseolus vulgaris 'Royal Burgundy'", 2, 11, 4, 3, 3, "Central America"},
};
SPECIES_LIST(kWhiteEdibles) = {
    {"Cauliflower", "Brassica oleracea var. botrytis", 2, 11, 4, 3, 3, "Mediterranean"},
    {"White Eggplant", "Solanum melongena 'Casper'", 2, 11, 4, 3, 3, "India"},
};
SPECIES_LIST(kPinkEdibles) = {
    {"Rhubarb", "Rheum x hybridum", 3, 8, 4, 3, 3, "Asia"},
    {"Cherry Tomato", "Solanum lycopersicum var. cerasiforme", 2, 11, 4, 3, 3, "South America"},
};
SPECIES_LIST(kOrangeEdibles) = {
    {"Pumpkin", "Cucurbita maxima", 2, 11, 4, 3, 3, "South America"},
    {"Orange Bell Pepper", "Capsicum annuum", 2, 11, 4, 3, 3, "Central America"},
};
SPECIES_LIST(kBlueEdibles) = {
    {"Highbush Blueberry", "Vaccinium corymbosum", 4, 7, 4, 3, 8, "Eastern North America"},
    {"Concord Grape", "Vitis labrusca 'Concord'", 5, 9, 4, 2, 3, "Eastern North America"},
};
SPECIES_LIST(kMagentaEdibles) = {
    {"Red Raspberry", "Rubus idaeus", 3, 9, 4, 3, 3, "Europe"},
    {"Swiss Chard", "Beta vulgaris subsp. cicla", 2, 11, 4, 3, 3, "Mediterranean"},
};

#undef SPECIES_LIST

// A view of one species array that owns nothing. It lets arrays of different lengths sit side by
// side in the colour tables and be copied cheaply.
struct SpeciesList {
    // Points into an array with static storage, so copies of the view never outlive the rows.
    const Species* items;
    // Must be above zero, as NamedFrom uses it as a divisor.
    int count;
};

// Taking the array by reference lets the compiler supply N, so the count cannot drift from the
// rows. A plain pointer does not match the parameter and fails to compile.
template <size_t N> SpeciesList Of(const Species (&items)[N]) {
    return {items, (int)N};
}

// The position is the bloom number: red 0, yellow 1, purple 2, white 3, pink 4, orange 5, blue 6,
// magenta 7. All the ByColour tables and kBloomNames must keep this one order, or a picture gets a
// species of another colour. Of is an ordinary function, so these tables may be filled at
// start-up. DescribePlant should therefore not be called while another file's static objects are
// being set up.
const SpeciesList kTreesByColour[] = {Of(kRedTrees),  Of(kYellowTrees), Of(kPurpleTrees), Of(kWhiteTrees),
                                      Of(kPinkTrees), Of(kOrangeTrees), Of(kBlueTrees),   Of(kMagentaTrees)};
// Holds flowering shrubs only. Shrubs without a bloom use kShrubs, so they never reach the white
// fallback in Pick.
const SpeciesList kShrubsByColour[] = {Of(kRedShrubs),  Of(kYellowShrubs), Of(kPurpleShrubs), Of(kWhiteShrubs),
                                       Of(kPinkShrubs), Of(kOrangeShrubs), Of(kBlueShrubs),   Of(kMagentaShrubs)};
// As with shrubs, groundcovers without a bloom have a list of their own and bypass this table.
const SpeciesList kGroundcoversByColour[] = {Of(kRedGroundcovers),    Of(kYellowGroundcovers), Of(kPurpleGroundcovers),
                                             Of(kWhiteGroundcovers),  Of(kPinkGroundcovers),   Of(kOrangeGroundcovers),
                                             Of(kBlueGroundcovers),   Of(kMagentaGroundcovers)};
const SpeciesList kAnnualsByColour[] = {Of(kRedAnnuals),  Of(kYellowAnnuals), Of(kPurpleAnnuals), Of(kWhiteAnnuals),
                                        Of(kPinkAnnuals), Of(kOrangeAnnuals), Of(kBlueAnnuals),   Of(kMagentaAnnuals)};
const SpeciesList kPerennialsByColour[] = {Of(kRedPerennials),  Of(kYellowPerennials), Of(kPurplePerennials),
                                           Of(kWhitePerennials), Of(kPinkPerennials),   Of(kOrangePerennials),
                                           Of(kBluePerennials),  Of(kMagentaPerennials)};
const SpeciesList kBulbsByColour[] = {Of(kRedBulbs),  Of(kYellowBulbs), Of(kPurpleBulbs), Of(kWhiteBulbs),
                                      Of(kPinkBulbs), Of(kOrangeBulbs), Of(kBlueBulbs),   Of(kMagentaBulbs)};
const SpeciesList kWildflowersByColour[] = {Of(kRedWildflowers),   Of(kYellowWildflowers), Of(kPurpleWildflowers),
                                            Of(kWhiteWildflowers), Of(kPinkWildflowers),   Of(kOrangeWildflowers),
                                            Of(kBlueWildflowers),  Of(kMagentaWildflowers)};
// Edibles, bulbs, perennials, wildflowers and annuals have no list for plants without flowers, so
// a negative bloom ends at the white entry of their table.
const SpeciesList kEdiblesByColour[] = {Of(kRedEdibles),  Of(kYellowEdibles), Of(kPurpleEdibles), Of(kWhiteEdibles),
                                        Of(kPinkEdibles), Of(kOrangeEdibles), Of(kBlueEdibles),   Of(kMagentaEdibles)};

// The bound is fixed by kBloomColourCount while the ByColour tables take theirs from their
// entries. If the count grows, a name must be added here, since missing ones would be null
// pointers, and a list must be added to each table, since Pick would otherwise read past the end.
const char* const kBloomNames[kBloomColourCount] = {"Red", "Yellow", "Purple", "White",
                                                    "Pink", "Orange", "Blue", "Magenta"};

// Cultivar names that say nothing of colour or shape, so any of them fits any picture.
const char* const kCultivars[] = {
    "Heritage",  "Legacy",    "Summit",     "Majestic",  "Prairie Pride", "Redmond",     "Princeton",
    "Greenspire", "Harvest",  "Sentinel",   "Cascade",   "Meadowbrook",   "Hillside",    "Evening Star",
    "Morning Light", "Lakeside", "Highland", "Windsor",  "Jubilee",       "Fairview",    "Ridgeline",
    "Orchard",   "Clearwater", "Brookside", "Parkland",  "Aurora",        "Liberty",     "Heirloom",
    "Wildwood",  "Stonegate", "Bayside",    "Glenview",  "Sunridge",      "Pioneer",     "Cottage",
    "Woodland",  "Hampton",   "Sterling",   "Royal",     "Serenade",
};
// Follows the table, now 40 names. NamedFrom takes a remainder by it, so adding a name changes the
// cultivars already given to pictures.
constexpr int kCultivarCount = sizeof kCultivars / sizeof kCultivars[0];

// Mixes the bits so that neighbouring picture numbers get unrelated results. Each step can be
// undone (a shifted xor, or a multiplication by an odd number modulo 2^32), so different inputs
// always give different outputs. There is no random state: a rebuild with the same tables gives
// the same names.
uint32_t Scramble(uint32_t h) {
    // A multiplication carries changes only towards the higher bits. The shifts bring the high
    // bits down again, so that the low bits, on which the later remainders depend, are mixed too.
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// The species of the list for picture n, and a cultivar name that tells apart pictures of one
// species; the first picture of each species keeps the plain species.
std::string NamedFrom(const SpeciesList& list, int n, uint32_t salt, const Species** chosen) {
    // n is made unsigned first so that the product wraps in a defined way. The salt is added after
    // it, so that picture 5 of one category does not follow picture 5 of another.
    const uint32_t h = Scramble((uint32_t)n * 2654435761u + salt);
    // The remainder is taken while the value is still unsigned. Converted to int first, a large
    // hash could turn negative and index before the array.
    const int index = (int)(h % (uint32_t)list.count);
    *chosen = &list.items[index];
    // Counts how many list lengths of picture numbers came before n. The 30 shade trees give round
    // 0 for n = 1 to 30 and round 1 from n = 31. A file without a number has n = 0, and -1 / count
    // is cut to 0, so it counts as the first round.
    const int round = (n - 1) / list.count;
    std::string name = (*chosen)->common;
    // In round 0 about one name in three gets a cultivar too, so that low numbers are not all
    // plain. This test starts at bit 20 and the cultivar choice at bit 8, while the species uses
    // the whole hash, so the three choices are not tied to one another.
    if (round > 0 || (h >> 20) % 3 == 0) {
        name += " '";
        // The text is appended to a copy of the common name, so the shared row stays unchanged.
        name += kCultivars[(h >> 8) % kCultivarCount];
        name += "'";
    }
    return name;
}

// The starting facts of a plant category. DescribePlant copies the texts and replaces some of them
// by form or bloom. What it does not replace is the same for every picture of the category.
struct CategoryFacts {
    // Compared letter for letter with the category, so it is kept in upper case.
    const char* folder;
    // This number, the growth rate and the propagation code go straight into the information file.
    // Nothing here interprets or checks them.
    int type;
    int growthRate;
    int propagation;
    const char* texture;
    const char* fruit;
    const char* foliageChange;
    // The only one of these six texts that DescribePlant never replaces, so changing it here
    // always takes effect.
    const char* usage;
    const char* foliageType;
    const char* shape;
};

// The row order matters for one row: FactsOf falls back to index 9, which is ANNUALS, so new rows
// belong at the end. Some texts are always set by form or bloom in DescribePlant and have to be
// changed there: the shape of CACTI and TROPICALS, the foliage type of TROPICALS, and the foliage
// change of SHRUBS and GRASSES.
const CategoryFacts kCategoryFacts[] = {
    {"TREES", 3, 12, 4, "Medium", "Seed pods", "Deciduous", "Shade tree", "Broadleaf", "Rounded"},
    {"SHRUBS", 2, 18, 2, "Medium", "Berries", "Evergreen", "Foundation planting", "Broadleaf", "Mounded"},
    {"HEDGES", 2, 16, 2, "Fine", "None", "Evergreen", "Hedge and screen", "Broadleaf", "Upright"},
    {"GROUNDCOVER", 1, 25, 2, "Fine", "None", "Evergreen", "Groundcover", "Broadleaf", "Spreading"},
    {"CACTI", 2, 5, 3, "Coarse", "Fleshy fruit", "Evergreen", "Desert garden", "Succulent", "Columnar"},
    {"GRASSES", 1, 30, 2, "Fine", "Seed heads", "Semi-evergreen", "Border and mass planting", "Grass blades",
     "Fountain"},
    {"TROPICALS", 3, 15, 3, "Coarse", "None", "Evergreen", "Tropical accent", "Broadleaf", "Upright"},
    {"EDIBLES", 1, 35, 2, "Medium", "Edible fruit", "Deciduous", "Vegetable garden", "Broadleaf", "Bushy"},
    {"BULBS", 1, 40, 4, "Fine", "None", "Deciduous", "Spring border", "Strap-shaped leaves", "Upright"},
    {"ANNUALS", 1, 45, 2, "Fine", "None", "Deciduous", "Bedding and containers", "Broadleaf", "Mounded"},
    {"PERENNIALS", 1, 30, 2, "Medium", "None", "Deciduous", "Perennial border", "Broadleaf", "Clumping"},
    {"WILDFLOWERS", 1, 35, 4, "Fine", "Seeds", "Deciduous", "Meadow and naturalising", "Broadleaf", "Upright"},
};

// Returns a reference into the constant table, so the result stays valid and must not be altered.
const CategoryFacts& FactsOf(const std::string& category) {
    for (const CategoryFacts& facts : kCategoryFacts) {
        // One side is a std::string, so this compares the letters and not two pointers.
        if (category == facts.folder) {
            return facts;
        }
    }
    // An unknown category gets the facts of ANNUALS. This agrees with DescribePlant, whose last
    // branch gives such a category the annual species.
    return kCategoryFacts[9];
}

// The coldest winters of the zones a plant grows in, as the temperature text tells them.
std::string Temperature(int zoneLow) {
    // One entry for each of the zones 1 to 11, read at z - 1: zone 5 takes the fifth entry and
    // gives "Hardy to -15 F".
    static const char* const kLows[] = {"-50", "-45", "-35", "-25", "-15", "-5", "5", "15", "25", "35", "45"};
    // Keeps the index inside the eleven entries: zone 0 reads as 1 and zone 12 as 11.
    const int z = zoneLow < 1 ? 1 : (zoneLow > 11 ? 11 : zoneLow);
    // The first part must be a std::string, because + cannot join two plain character pointers.
    return std::string("Hardy to ") + kLows[z - 1] + " F";
}

// A bloom outside the table, such as the negative value of a picture without flowers, gives entry
// 3, the white list. The table must hold kBloomColourCount lists, since its real length is not
// known here.
const SpeciesList& Pick(const SpeciesList* byColour, int bloom) {
    return byColour[bloom >= 0 && bloom < kBloomColourCount ? bloom : 3];
}

} // namespace

// Starts from the category's facts, then lets the form and bloom of the painted picture choose a
// species list and correct the texts. NamedFrom picks the row, and the row supplies names, zones,
// needs and region. It only reads shared tables, which matters because the library tool calls it
// from several threads at once.
PlantFacts DescribePlant(const std::string& category, int n, const PlantLook& look) {
    const CategoryFacts& facts = FactsOf(category);
    PlantFacts out;
    out.type = facts.type;
    out.growthRate = facts.growthRate;
    out.propagation = facts.propagation;
    // A look without a positive height still needs a growth height, so 12 stands in for it.
    out.height = look.size.height > 0 ? look.size.height : 12;
    // Copied into strings so that the branches below can replace them without touching the table
    // shared by all pictures.
    std::string shape = facts.shape, foliageChange = facts.foliageChange, foliageType = facts.foliageType,
                fruit = facts.fruit, texture = facts.texture;
    // A negative bloom means no flowers. A bloom of 0 or more must also be below
    // kBloomColourCount, because it indexes kBloomNames further down.
    const bool flowering = look.bloom >= 0;
    // Stays in force for a tree that is neither a conifer nor in flower. In each other case a
    // branch below replaces it.
    SpeciesList list = Of(kShadeTrees);
    // Built from the length and first letter of the category: TREES gives 5 * 131 + 84 = 739,
    // CACTI 5 * 131 + 67 = 722. The twelve categories all get different salts. The cast keeps the
    // letter from being negative where char is signed.
    uint32_t salt = (uint32_t)category.size() * 131u + (uint8_t)category[0];
    if (category == "TREES") {
        // The form is tested before the bloom, so a form 1 tree is a conifer even if it has a
        // bloom colour. All six values must change together, or the file would describe a
        // broadleaf tree under a conifer's name.
        if (look.form == 1) {
            list = Of(kConifers);
            shape = "Pyramidal";
            foliageChange = "Evergreen";
            foliageType = "Needles";
            fruit = "Cones";
            texture = "Fine";
        } else if (flowering) {
            // The foliage texts and texture stay as the TREES row gives them. Only the shape and
            // fruit differ from a shade tree.
            list = Pick(kTreesByColour, look.bloom);
            shape = "Spreading";
            fruit = "Small fruit";
        }
    } else if (category == "SHRUBS") {
        list = flowering ? Pick(kShrubsByColour, look.bloom) : Of(kShrubs);
        // Set in both cases, so the value follows the bloom and not the picked species.
        foliageChange = flowering ? "Deciduous" : "Evergreen";
    } else if (category == "HEDGES") {
        list = Of(kHedges);
    } else if (category == "GROUNDCOVER") {
        list = flowering ? Pick(kGroundcoversByColour, look.bloom) : Of(kGroundcovers);
    } else if (category == "CACTI") {
        // The list and the shape below test the same form, so that a barrel cactus is not called
        // columnar. A change to one needs the same change to the other.
        list = look.form == 1 ? Of(kBarrelCacti) : Of(kColumnCacti);
        shape = look.form == 1 ? "Globular" : "Columnar";
    } else if (category == "GRASSES") {
        list = look.form == 1 ? Of(kDryGrasses) : Of(kGrasses);
        foliageChange = look.form == 1 ? "Dormant in winter" : "Semi-evergreen";
    } else if (category == "TROPICALS") {
        // The list, shape and foliage type must agree on the form: 1 is a broad-leaved plant,
        // anything else a palm.
        list = look.form == 1 ? Of(kBroadTropicals) : Of(kPalms);
        shape = look.form == 1 ? "Clumping" : "Palm";
        foliageType = look.form == 1 ? "Large leaves" : "Fronds";
    } else if (category == "EDIBLES") {
        list = Pick(kEdiblesByColour, look.bloom);
    } else if (category == "BULBS") {
        list = Pick(kBulbsByColour, look.bloom);
    } else if (category == "PERENNIALS") {
        list = Pick(kPerennialsByColour, look.bloom);
    } else if (category == "WILDFLOWERS") {
        list = Pick(kWildflowersByColour, look.bloom);
    } else {
        // Takes ANNUALS and any category not named above, just as FactsOf does for the facts.
        list = Pick(kAnnualsByColour, look.bloom);
    }
    // Filled in by NamedFrom, so that call must come before the first use of species. The pointer
    // refers to a static row and stays valid after the local list is gone.
    const Species* species = nullptr;
    // The same category, number and look always give the same species and name, which keeps the
    // library stable from one build to the next.
    out.commonName = NamedFrom(list, n, salt, &species);
    out.botanicalName = species->botanical;
    out.zoneLow = species->zoneLow;
    // The file has no key above Zone10. Banana, with zones 9 to 11, is listed for 9 and 10.
    out.zoneHigh = species->zoneHigh > 10 ? 10 : species->zoneHigh;
    out.sunLight = species->sun;
    out.water = species->water;
    out.soilType = species->soil;
    // Hardy annuals and warm-climate plants still list the zones they are planted out in.
    if (out.zoneLow > 10) {
        // With a low zone of 11 and the high zone capped at 10 the range would be empty, and all
        // ten zone lines would read 0.
        out.zoneLow = 10;
    }
    // The index of each text is its meaning: entries 0 to 8 are written under the key at the same
    // place in kTextKeys, so both orders must change together.
    out.texts[0] = flowering ? kBloomNames[look.bloom] : "None";
    out.texts[1] = texture;
    out.texts[2] = fruit;
    out.texts[3] = foliageChange;
    out.texts[4] = facts.usage;
    out.texts[5] = species->region;
    out.texts[6] = foliageType;
    out.texts[7] = shape;
    // Uses the row's own low zone and not the capped copy, since Temperature has an entry for zone
    // 11 as well.
    out.texts[8] = Temperature(species->zoneLow);
    return out;
}

// Builds the whole file in memory as sections of key=value lines with CR LF ends, leaving the
// writing to the caller. Values are not escaped, so a text must not contain a line break.
std::string PlantInformationText(const PlantFacts& facts, RepeatSize size) {
    // In step with the texts array that DescribePlant fills: FlowerColor is entry 0 and
    // Temperature entry 8.
    static const char* const kTextKeys[9] = {"FlowerColor", "PlantTexture", "FruitType", "FoliageChange", "Usage",
                                             "Region",      "FoliageType",  "PlantShape", "Temperature"};
    // Used only for lines made of numbers, of which the longest, with six values, stays far below
    // 512 characters. Names and other texts are joined as strings, so their length is not limited
    // by it.
    char line[512];
    std::string text;
    snprintf(line, sizeof line, "[Size]\r\nWidth=%d\r\nHeight=%d\r\n", size.width, size.height);
    text += line;
    text += "[Description]\r\n";
    text += "CommonName=" + facts.commonName + "\r\n";
    text += "BotanicalName=" + facts.botanicalName + "\r\n";
    // The values must stand in the order of the keys in the format, which differs from the order
    // in which DescribePlant sets them. All six are integers, so a swap would go unnoticed by the
    // compiler.
    snprintf(line, sizeof line,
             "Type=%d\r\nPropagation=%d\r\nWater=%d\r\nSunLight=%d\r\nMaximumGrowthHeight=%d\r\nSoilType=%d\r\n",
             facts.type, facts.propagation, facts.water, facts.sunLight, facts.height, facts.soilType);
    text += line;
    // All ten keys are written, with 0 for zones outside the range. Red Maple, zones 3 to 9, gets
    // 0 for zones 1, 2 and 10, and 1 for the rest.
    for (int zone = 1; zone <= 10; zone++) {
        snprintf(line, sizeof line, "Zone%d=%d\r\n", zone, zone >= facts.zoneLow && zone <= facts.zoneHigh ? 1 : 0);
        text += line;
    }
    snprintf(line, sizeof line, "AnnualGrowthRate=%d\r\n", facts.growthRate);
    text += line;
    for (int i = 0; i < 9; i++) {
        // The key is turned into a std::string first, so that the rest of the line can be joined
        // to it with +.
        text += std::string(kTextKeys[i]) + "=" + facts.texts[i] + "\r\n";
    }
    return text;
}
